# The Debian package of both programs, built by `./run package` (cpack -G DEB) from the install rules.
# Its library dependencies come from dpkg-shlibdeps; what the programs load only at run time (Qt's
# platform and image plugins, the fonts their dialogs are measured in) is named by hand.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "zenfold-addons")
set(CPACK_PACKAGE_VENDOR "Zenfold")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Zenfold business worksheets and narrated product overview")
set(CPACK_PACKAGE_DESCRIPTION
  "Two add-on programs of the Zenfold small-business accounting product:\n"
  "tabulo, five business worksheets (growth rate, price discounting, car\n"
  "expense, income splitting, break-even), and rovex, a narrated slide show\n"
  "about the product.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Zenfold add-ons team <addons@zenfold.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION "misc")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_COMPRESSION_TYPE "xz")
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/package)
include(CPack)
