/*
 * Looks up window ids by form name and opens windows on one desktop, which runs on a system made
 * here or passed in.
 */
#include "tests/qt/support/program_windows.h"

#include "core/app/windows.h"
#include "qt/common/form_builder.h"
#include "qt/platform/desktop_system.h"

namespace tempovex::testing {

WindowId WindowNamed(const QString& name) {
    for (std::size_t i = 0; i < static_cast<std::size_t>(WindowId::kCount); ++i) {
        const auto id = static_cast<WindowId>(i);
        if (ToQt(FormOf(id).name) == name) return id;
    }
    qFatal("no window named %s", qPrintable(name));
}

// ownSystem_ is declared before desktop_, so it is built first and destroyed last.
ProgramWindows::ProgramWindows(std::unique_ptr<TapeFile> tapeFile)
    : ownSystem_(std::make_unique<DesktopSystem>()), desktop_(*ownSystem_, std::move(tapeFile)) {}

ProgramWindows::ProgramWindows(SystemAccess& system, std::unique_ptr<TapeFile> tapeFile)
    : desktop_(system, std::move(tapeFile)) {}

ProgramWindows::~ProgramWindows() = default;

FormWindow& ProgramWindows::Open(WindowId id) {
    // Must come before the lookup, whose result is dereferenced unchecked.
    desktop_.windows().Open(id);
    return *desktop_.Window(id);
}

}  // namespace tempovex::testing
