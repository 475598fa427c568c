# The Windows packages of the cross build: an NSIS installer (CPack's NSIS
# generator, Debian's makensis) and a portable zip, both holding the one
# static tempovex.exe.
#   cpack -G "NSIS;ZIP"   in the build folder
install(TARGETS tempovex RUNTIME DESTINATION .)

set(CPACK_PACKAGE_NAME "Tempovex")
set(CPACK_PACKAGE_VENDOR "Tempovex")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_FILE_NAME "tempovex-${PROJECT_VERSION}-windows-x64")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Tempovex")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Tempovex")
set(CPACK_PACKAGE_EXECUTABLES "tempovex;Tempovex")
set(CPACK_STRIP_FILES ON)

# A 64-bit installer for a 64-bit program, into the 64-bit Program Files:
# it runs wherever the program runs, without 32-bit support.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_DISPLAY_NAME "Tempovex")
set(CPACK_NSIS_PACKAGE_NAME "Tempovex ${PROJECT_VERSION}")
set(CPACK_NSIS_MUI_ICON "${CMAKE_CURRENT_BINARY_DIR}/resources/tempovex.ico")
set(CPACK_NSIS_MUI_UNIICON "${CMAKE_CURRENT_BINARY_DIR}/resources/tempovex.ico")
set(CPACK_NSIS_INSTALLED_ICON_NAME "tempovex.exe")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY ".")
set(CPACK_NSIS_MUI_FINISHPAGE_RUN "tempovex.exe")
set(CPACK_GENERATOR "NSIS;ZIP")
set(CPACK_ZIP_COMPONENT_INSTALL OFF)

include(CPack)
