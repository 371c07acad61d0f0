# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
# The Debian package: cpack -G DEB in the build folder (see README.md). It
# carries what the source package's debian/ folder gives (copyright,
# changelog, description), so that both packages say the same.
set(ALMADRIN_MAINTAINER "The Almadrin developers <almadrin@users.noreply.invalid>"
  CACHE STRING "The package's Maintainer field: a distributor sets theirs")
set(CPACK_PACKAGE_NAME almadrin)
set(CPACK_PACKAGE_VENDOR "The Almadrin developers")
set(CPACK_PACKAGE_CONTACT "${ALMADRIN_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "French word processor of 1987 on an emulated PC")
# The extended description of debian/control, its lines as they stand there
# (a lone "." is an empty line).
file(READ ${PROJECT_SOURCE_DIR}/debian/control control)
string(REGEX REPLACE ".*\nDescription: [^\n]*\n" "" description "${control}")
string(REGEX REPLACE "\n+$" "" description "${description}")
string(REGEX REPLACE "(^|\n) " "\\1" description "${description}")
set(CPACK_PACKAGE_DESCRIPTION "${description}")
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
# Two packages made from one commit are the same bytes: their files are
# dated at the commit, unless the builder gives SOURCE_DATE_EPOCH itself.
execute_process(COMMAND git -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
  OUTPUT_VARIABLE ALMADRIN_COMMIT_TIME OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/cpack_dates.cmake)
file(WRITE ${CPACK_PROJECT_CONFIG_FILE}
  "if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} AND NOT \"${ALMADRIN_COMMIT_TIME}\" STREQUAL \"\")\n"
  "  set(ENV{SOURCE_DATE_EPOCH} ${ALMADRIN_COMMIT_TIME})\n"
  "endif()\n")
include(CPack)
