/* The numbers of the program's resources, shared by the resource script
   (packaging/windows/tempovex.rc) and the code. */
#ifndef TEMPOVEX_WIN32_COMMON_RESOURCES_H
#define TEMPOVEX_WIN32_COMMON_RESOURCES_H

#define TEMPOVEX_PROGRAM_ICON 1
#define TEMPOVEX_CALENDAR_ICON 2

#ifndef RC_INVOKED
namespace tempovex {
inline constexpr int kProgramIcon = TEMPOVEX_PROGRAM_ICON;
inline constexpr int kCalendarIcon = TEMPOVEX_CALENDAR_ICON;
}  // namespace tempovex
#endif

#endif
