// The standard streams of a run from a shell, over the handles Windows
// gives: UTF-8 bytes where they are a file or a pipe, UTF-16 through the
// console's own calls where they are a console, so that any text reads the
// same whatever the console's code page.
#pragma once

#include <windows.h>

#include <array>
#include <streambuf>
#include <string>

namespace tempovex {

class HandleOutput : public std::streambuf {
  public:
    explicit HandleOutput(HANDLE handle);
    ~HandleOutput() override;
    HandleOutput(const HandleOutput&) = delete;
    HandleOutput& operator=(const HandleOutput&) = delete;

  protected:
    int_type overflow(int_type c) override;
    int sync() override;

  private:
    bool Send();

    HANDLE handle_;
    bool console_;
    std::array<char, 4096> buffer_{};
};

class HandleInput : public std::streambuf {
  public:
    explicit HandleInput(HANDLE handle);

  protected:
    int_type underflow() override;

  private:
    HANDLE handle_;
    bool console_;
    std::string buffer_;
};

// Where a windows program finds its shell's console: the standard handles
// where the shell gave it some (redirected to a file or a pipe), else the
// console of the process that started it, where it has one. A console
// program has its own from the start.
struct ShellHandles {
    HANDLE input = nullptr;
    HANDLE output = nullptr;
    HANDLE error = nullptr;
};
ShellHandles FindShellHandles(bool attachToParent);

}  // namespace tempovex
