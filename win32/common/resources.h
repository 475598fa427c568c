/* The numbers of the program's resources, shared by the resource script
   (packaging/windows/tempovex.rc) and the code. */
#ifndef TEMPOVEX_WIN32_COMMON_RESOURCES_H
#define TEMPOVEX_WIN32_COMMON_RESOURCES_H

#define TEMPOVEX_PROGRAM_ICON 1

#ifndef RC_INVOKED
namespace tempovex {
inline constexpr int kProgramIcon = TEMPOVEX_PROGRAM_ICON;
}  // namespace tempovex
#endif

#endif
