# The Debian packages of both programs, built by `./run package` (cpack -G DEB) from the install
# rules: zenfold-addons holds the programs and what the desktop reads (Architecture amd64), and
# zenfold-addons-data the tour's pictures, sounds and captions, the same on every architecture
# (Architecture all), which the first depends on in the same version.
# The programs' library dependencies come from dpkg-shlibdeps (libqt6svg6 among them, which also
# brings Qt's SVG image plugin); what they load only at run time (the fonts their dialogs are
# measured in) is named by hand. The narration is decoded by libvorbisfile, linked, so playing it
# needs no media plugin: it goes to the sound server as the click does.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "zenfold-addons")
set(CPACK_PACKAGE_VENDOR "Zenfold")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL programs data)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Zenfold add-ons team <addons@zenfold.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION "misc")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# A placeholder of ours until the product owner names the real address (as in the AppStream files).
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.zenfold.invalid/addons/")
set(CPACK_DEBIAN_COMPRESSION_TYPE "xz")

# Each description's first line is its synopsis.
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_NAME "zenfold-addons")
set(CPACK_DEBIAN_PROGRAMS_DESCRIPTION
  "Zenfold business worksheets and narrated product overview\n"
  "Two add-on programs of the Zenfold small-business accounting product:\n"
  "tabulo, five business worksheets (growth rate, price discounting, car\n"
  "expense, income splitting, break-even), and rovex, a narrated slide show\n"
  "about the product.")
string(JOIN "" CPACK_DEBIAN_PROGRAMS_DESCRIPTION ${CPACK_DEBIAN_PROGRAMS_DESCRIPTION})
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_DEPENDS "fonts-liberation2, zenfold-addons-data (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_RECOMMENDS "qt6-wayland")
# CPack gives a package with a library anywhere under usr/lib maintainer scripts that run ldconfig;
# ours (usr/lib/zenfold) are private and opened by path, which the linker's cache knows nothing of,
# so those scripts are taken out of the built package again (cmake/package-drop-ldconfig.cmake).
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/package-drop-ldconfig.cmake)

set(CPACK_DEBIAN_DATA_PACKAGE_NAME "zenfold-addons-data")
set(CPACK_DEBIAN_DATA_DESCRIPTION
  "Pictures, narration and captions of the Zenfold product overview\n"
  "The slides, backgrounds and buttons, the spoken narration (Ogg Vorbis) and\n"
  "its captions (WebVTT) of rovex, the narrated overview in zenfold-addons.")
string(JOIN "" CPACK_DEBIAN_DATA_DESCRIPTION ${CPACK_DEBIAN_DATA_DESCRIPTION})
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE "all")
set(CPACK_DEBIAN_DATA_PACKAGE_SHLIBDEPS OFF)

# The strip that CPack runs keeps the compiler's .comment and .note sections, which a packaged
# program does not need; they go before packing, as Debian's own build tools remove them.
set(CPACK_ZF_OBJCOPY ${CMAKE_OBJCOPY})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/package-strip.cmake)

set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/package)
include(CPack)
