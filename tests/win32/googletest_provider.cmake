# The cross build's GoogleTest: Debian has no build of it for mingw, so its
# sources are built with the cross compiler. They define GTest::gtest
# themselves, so they stand in for find_package(GTest) as a dependency
# provider (read through CMAKE_PROJECT_TOP_LEVEL_INCLUDES, set by the
# toolchain file) and the tests find the package as in the native build.
macro(tempovex_provide_googletest method package)
    if("${package}" STREQUAL "GTest" AND EXISTS /usr/src/googletest/googletest/CMakeLists.txt)
        if(NOT TARGET GTest::gtest)
            set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
            set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
            set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
            add_subdirectory(/usr/src/googletest/googletest ${PROJECT_BINARY_DIR}/googletest
                             EXCLUDE_FROM_ALL)
        endif()
        set(GTest_FOUND TRUE)
    endif()
endmacro()
cmake_language(SET_DEPENDENCY_PROVIDER tempovex_provide_googletest SUPPORTED_METHODS FIND_PACKAGE)
