# The Debian package: cpack -G DEB in the build folder (see README.md).
set(CPACK_PACKAGE_NAME almadrin)
set(CPACK_PACKAGE_VENDOR "Almadrin")
set(CPACK_PACKAGE_CONTACT "Almadrin developers <almadrin@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "French word processor of 1987 on an emulated PC")
set(CPACK_PACKAGE_DESCRIPTION
  "Almadrin re-creates a French DOS word processor of 1987: the editor editeur (edition
1.02), its earlier edition editeur101 and the maintenance program utilitaires, on an
emulated PC (CGA screen, BIOS keyboard, speaker, printer port, DOS files on host
folders), shown in a window, in a terminal or headless from key scripts.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/COPYING)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_LICENSE "GPL-2.0-or-later")
# The libraries of the programs and of their modules, as dpkg-shlibdeps
# finds them, and zlib, which the programs load when they write a PDF.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "zlib1g")
include(CPack)
