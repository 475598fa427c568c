/*
 * Carries iostream text over raw Windows handles. Output gathers in a fixed buffer until it fills,
 * is flushed or its owner is destroyed, and Send then picks the way out; input is fetched a block
 * at a time when the reader runs dry. Both stream buffers ask once, on construction, whether their
 * handle is a console, so FindShellHandles has to settle the handles first.
 */
#include "win32/app/console_streams.h"

#include "win32/common/wide_text.h"

namespace tempovex {

namespace {

// GetConsoleMode fails for a file or a pipe, which is what tells them from a console.
bool IsConsole(HANDLE handle) {
    DWORD mode = 0;
    return handle && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

// A handle whose type Windows cannot name counts as not given, just like a null one, so
// FindShellHandles looks for the console instead.
bool Usable(HANDLE handle) {
    return handle && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// The console's own handle of that name, "CONOUT$" or "CONIN$".
HANDLE ConsoleHandle(const wchar_t* name, DWORD access) {
    HANDLE handle = CreateFileW(name, access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    return handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}

}  // namespace

HandleOutput::HandleOutput(HANDLE handle) : handle_(handle), console_(IsConsole(handle)) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

HandleOutput::~HandleOutput() {
    Send();
}

bool HandleOutput::Send() {
    const auto size = static_cast<std::size_t>(pptr() - pbase());
    if (size == 0) return true;
    std::size_t keep = 0;
    bool sent = true;
    if (!handle_ || handle_ == INVALID_HANDLE_VALUE) {
        // Nowhere to write: what is written goes, as to a closed stream.
    } else if (console_) {
        // A character cut at the buffer's end waits for its other bytes.
        std::size_t whole = size;
        // Counts the continuation bytes (10xxxxxx) at the end, three at most, to find the lead
        // byte before them. If the buffer ends in E2 82, back is 1, the lead E2 calls for 3 bytes
        // and 2 are there, so whole stops before E2 and keep is 2.
        std::size_t back = 0;
        while (back < 3 && back < size &&
               (static_cast<unsigned char>(pbase()[size - 1 - back]) & 0xC0) == 0x80) {
            ++back;
        }
        if (back < size) {
            const auto lead = static_cast<unsigned char>(pbase()[size - 1 - back]);
            const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
            if (length > back + 1) whole = size - back - 1;
        }
        keep = size - whole;
        const std::wstring wide = Wide(std::string_view(pbase(), whole));
        DWORD written = 0;
        sent = wide.empty() || WriteConsoleW(handle_, wide.data(), static_cast<DWORD>(wide.size()),
                                             &written, nullptr) != 0;
    } else {
        const char* at = pbase();
        std::size_t left = size;
        // WriteFile may take less than it was given, so the rest is offered again; a write of
        // nothing counts as a failure, or the loop would not end.
        while (left > 0) {
            DWORD written = 0;
            if (!WriteFile(handle_, at, static_cast<DWORD>(left), &written, nullptr) ||
                written == 0) {
                sent = false;
                break;
            }
            at += written;
            left -= written;
        }
    }
    // The held bytes, 3 at most, move to the front to be completed by later writes. The buffer is
    // reset after a failed write too, so unsent text is dropped, not retried.
    for (std::size_t i = 0; i < keep; ++i) buffer_[i] = pbase()[size - keep + i];
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    pbump(static_cast<int>(keep));
    return sent;
}

HandleOutput::int_type HandleOutput::overflow(int_type c) {
    if (!Send()) return traits_type::eof();
    // Send has left at least 4093 bytes free, so c fits without another check.
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

int HandleOutput::sync() {
    return Send() ? 0 : -1;
}

HandleInput::HandleInput(HANDLE handle) : handle_(handle), console_(IsConsole(handle)) {}

HandleInput::int_type HandleInput::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (!handle_ || handle_ == INVALID_HANDLE_VALUE) return traits_type::eof();
    if (console_) {
        wchar_t wide[1024];
        DWORD read = 0;
        if (!ReadConsoleW(handle_, wide, 1024, &read, nullptr) || read == 0) {
            return traits_type::eof();
        }
        // Ctrl+Z at the start of a line ends the input, as a console's
        // own programs take it.
        if (wide[0] == 0x1A) return traits_type::eof();
        buffer_ = Utf8(std::wstring_view(wide, read));
    } else {
        buffer_.resize(4096);
        DWORD read = 0;
        if (!ReadFile(handle_, buffer_.data(), static_cast<DWORD>(buffer_.size()), &read,
                      nullptr) ||
            read == 0) {
            return traits_type::eof();
        }
        buffer_.resize(read);
    }
    if (buffer_.empty()) return traits_type::eof();
    // The get area points into buffer_, whose storage may have moved in the refill, so it is set
    // anew.
    setg(buffer_.data(), buffer_.data(), buffer_.data() + buffer_.size());
    return traits_type::to_int_type(*gptr());
}

ShellHandles FindShellHandles(bool attachToParent) {
    ShellHandles handles{GetStdHandle(STD_INPUT_HANDLE), GetStdHandle(STD_OUTPUT_HANDLE),
                         GetStdHandle(STD_ERROR_HANDLE)};
    if (!attachToParent) return handles;
    const bool inputGiven = Usable(handles.input);
    const bool outputGiven = Usable(handles.output);
    const bool errorGiven = Usable(handles.error);
    if (inputGiven && outputGiven && errorGiven) return handles;
    // A windows program has no console of its own: it writes to the one of
    // the shell that started it, where the shell did not redirect.
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return handles;
    if (!inputGiven) handles.input = ConsoleHandle(L"CONIN$", GENERIC_READ | GENERIC_WRITE);
    // Output needs read access too: GetConsoleMode asks for it, and without it IsConsole would say
    // no and the UTF-8 bytes would go out unconverted.
    if (!outputGiven) handles.output = ConsoleHandle(L"CONOUT$", GENERIC_READ | GENERIC_WRITE);
    if (!errorGiven) handles.error = ConsoleHandle(L"CONOUT$", GENERIC_READ | GENERIC_WRITE);
    return handles;
}

}  // namespace tempovex
