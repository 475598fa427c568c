// The program's windows other than Main: each is built when first opened,
// raised unchanged when opened again, and gone once closed, so the next
// opening builds it afresh. "Exit" closes every window and ends the program.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <utility>

namespace tempovex {

enum class WindowId : std::size_t { Main, Date, Information, About, StdMil, Tape, Help, kCount };

// What a front end does for the window set.
class Desktop {
  public:
    virtual ~Desktop() = default;
    // Builds the window from its form, with its presenter, and shows it; it
    // reports its closing through WindowSet::Closed.
    virtual void Build(WindowId id) = 0;
    // Brings a shown window to the front, restored if minimised.
    virtual void Raise(WindowId id) = 0;
    // Closes every window and ends the program.
    virtual void Quit() = 0;
};

class WindowSet {
  public:
    explicit WindowSet(Desktop& desktop) : desktop_(desktop) {}

    void Open(WindowId id);
    // A window was closed by its close box, its own button or Exit.
    void Closed(WindowId id);
    bool IsOpen(WindowId id) const { return open_[static_cast<std::size_t>(id)]; }
    void Exit();

    // Opens the Help window at the part about the window `from`, the one
    // in front when help was asked for; an open Help window turns to that
    // part and comes to the front.
    void OpenHelp(WindowId from);
    WindowId HelpFrom() const { return helpFrom_; }
    // The open Help window hears here when it is asked for again; an empty
    // function once it is gone.
    void OnHelpAsked(std::function<void(WindowId)> turn) { helpAsked_ = std::move(turn); }

  private:
    Desktop& desktop_;
    WindowId helpFrom_ = WindowId::Main;
    std::function<void(WindowId)> helpAsked_;
    std::array<bool, static_cast<std::size_t>(WindowId::kCount)> open_{};
};

}  // namespace tempovex
