# Cross build for 64-bit Windows with Debian's mingw-w64, run under wine:
#   cmake -S . -B build/wine -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DTEMPOVEX_GUI=OFF
# The plain C++ part, the Win32 front end (tempovex.exe) and their tests
# build; there is no Qt for mingw here. ctest runs the Windows executables
# through wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TEMPOVEX_MINGW_PREFIX x86_64-w64-mingw32)
# The posix-thread compilers: GoogleTest needs std::mutex, which the
# win32-thread ones lack in gcc 12. Linked statically, the programs still
# need no DLL beyond Windows' own.
set(CMAKE_C_COMPILER ${TEMPOVEX_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TEMPOVEX_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${TEMPOVEX_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TEMPOVEX_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Static: the executables then need only the DLLs of Windows itself, which
# wine provides.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

find_program(TEMPOVEX_WINE wine REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${TEMPOVEX_WINE})

# GoogleTest from Debian's sources, built with the cross compiler.
set(CMAKE_PROJECT_TOP_LEVEL_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/../tests/win32/googletest_provider.cmake)
