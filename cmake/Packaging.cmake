# The Debian package of Tavrix: `cpack -G DEB` in the build directory.
set(CPACK_PACKAGE_NAME tavrix)
set(CPACK_PACKAGE_VENDOR "Tavrix")
set(CPACK_PACKAGE_CONTACT "Tavrix maintainers <tavrix@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Linear-algebra and expression calculator for students")
set(CPACK_PACKAGE_DESCRIPTION "Solves linear systems by Gauss elimination and Cramer's rule and computes \
determinants step by step, in decimal numbers or exact fractions, and evaluates arithmetic expressions. \
Russian interface.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
# The Qt libraries (the X11 and Wayland platform plugins come with them) are
# found by dpkg-shlibdeps; the serif face of the two fields is only looked up.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation")
include(CPack)
