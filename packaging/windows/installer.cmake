# The Windows packages of the cross build: an NSIS installer (CPack's NSIS
# generator, Debian's makensis) and a portable zip, both holding the one
# static tempovex.exe, its console companion tempovexc.exe and its licence.
#   cpack -G "NSIS;ZIP"   in the build folder
install(TARGETS tempovex tempovexc RUNTIME DESTINATION .)
# The licence goes with every copy, beside the program.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

set(CPACK_PACKAGE_NAME "Tempovex")
set(CPACK_PACKAGE_VENDOR "${TEMPOVEX_DEVELOPERS}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_FILE_NAME "tempovex-${PROJECT_VERSION}-windows-x64")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Tempovex")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Tempovex")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_STRIP_FILES ON)

# The installer is packaging/windows/NSIS.template.in, not CPack's own: that
# one puts the shortcuts in a folder of their own with an Uninstall shortcut,
# writes NoModify and NoRepair as strings and has no place for the user's
# data. A 64-bit installer for a 64-bit program, into the 64-bit Program
# Files: it runs wherever the program runs, without 32-bit support.
set(CPACK_MODULE_PATH "${CMAKE_CURRENT_LIST_DIR}")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
# The one name of the program in the Start menu, the installer and the list
# of installed programs; the version is its own field in each.
set(CPACK_NSIS_DISPLAY_NAME "Tempovex")
set(CPACK_NSIS_PACKAGE_NAME "Tempovex")
set(CPACK_NSIS_VERSION_QUAD "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0")
set(CPACK_NSIS_COPYRIGHT "${TEMPOVEX_COPYRIGHT}")
set(CPACK_NSIS_URL_INFO_ABOUT "${TEMPOVEX_HOMEPAGE}")
set(CPACK_NSIS_MUI_ICON "${CMAKE_CURRENT_BINARY_DIR}/resources/tempovex.ico")
set(CPACK_NSIS_MUI_UNIICON "${CMAKE_CURRENT_BINARY_DIR}/resources/tempovex.ico")
set(CPACK_NSIS_INSTALLED_ICON_NAME "tempovex.exe")
set(CPACK_GENERATOR "NSIS;ZIP")
set(CPACK_ZIP_COMPONENT_INSTALL OFF)

include(CPack)
