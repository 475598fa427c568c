# CPack settings for the Debian package: `cpack -G DEB` in a build directory
# makes tempovex_<version>_<arch>.deb from the install rules.

set(TEMPOVEX_MAINTAINER "The Tempovex authors <${TEMPOVEX_FEEDBACK_ADDRESS}>"
    CACHE STRING "Maintainer named in the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tempovex)
set(CPACK_PACKAGE_VENDOR "The Tempovex authors")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for durations in hours, minutes and seconds")
set(CPACK_PACKAGE_DESCRIPTION
    "Tempovex is a small desktop calculator for durations. Its main window holds\n"
    "a time calculator (hours, minutes and seconds added, subtracted, multiplied\n"
    "or divided by a constant), a Fraction Converter (fractional hours or minutes\n"
    "to hours, minutes and seconds) and a Fraction Creator (hours, minutes and\n"
    "seconds to fractional hours, minutes or seconds). A Date Analysis window\n"
    "names the weekday of any Gregorian date from the year 1 to 3000.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_HOMEPAGE_URL "${TEMPOVEX_HOMEPAGE}")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGE_CONTACT "${TEMPOVEX_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TEMPOVEX_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt libraries the binary links come from dpkg-shlibdeps; the program
# needs no plug-in beyond Qt's own platform one (its window icon is PNG,
# built in). The Liberation fonts stand in, metric for metric, for the fonts
# the layout is measured in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, qt6-translations-l10n")

# A source archive, should anyone ask for one, leaves out builds and history.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/")

include(CPack)
