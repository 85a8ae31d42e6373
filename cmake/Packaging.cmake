# The Debian package of Tavrix: `cpack -G DEB` in the build directory.
set(TAVRIX_MAINTAINER "Tavrix developers <maintainers@tavrix.org>"
    CACHE STRING "The Debian package's maintainer, as 'Name <address>'; a distributor sets their own")

set(CPACK_PACKAGE_NAME tavrix)
set(CPACK_PACKAGE_VENDOR "Tavrix developers")
set(CPACK_PACKAGE_CONTACT "${TAVRIX_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TAVRIX_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
# The control file's description: a synopsis, then lines of at most 80 columns.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "linear algebra calculator that shows the working step by step")
set(CPACK_PACKAGE_DESCRIPTION "\
Tavrix solves linear systems by Gauss elimination (up to 29 unknowns) and by
Cramer's rule (2 or 3 unknowns), and expands determinants of 2 by 2 and 3 by 3
matrices, printing every step the way it is written in an exercise book, in
exact fractions or in decimal numbers. It also evaluates expressions with 36
functions in school notation.

The package holds the window program Tavrix, with a Russian interface, and the
console program tavrix-cli, which runs the same commands on a text file.")
# The Qt libraries (the X11 platform plugin comes with Qt's GUI library) are
# found by dpkg-shlibdeps; Qt's own Russian texts (dialogs, context menus) are
# a package of their own; the serif face of the two fields is only looked up.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation")
# Control files with the modes dpkg and lintian expect.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

add_subdirectory(dist)
include(CPack)
