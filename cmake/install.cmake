# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
# almadrin_program(TARGET): a program a user runs. It is built into the build
# tree's bin and installed into bin. Programs that load modules export their
# symbols to them (see almadrin_module).
function(almadrin_program target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ALMADRIN_BIN_DIR})
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()

# almadrin_module(NAME SOURCE LIBRARY...): the module NAME.so, loaded at run
# time by the programs from libexec/almadrin. Its calls into the host code are
# left undefined and resolve against the program that loads it, so that the
# host code and its state exist once.
function(almadrin_module name source)
  add_library(${name}_module MODULE ${source})
  target_link_libraries(${name}_module PRIVATE ${ARGN})
  set_target_properties(${name}_module PROPERTIES
    OUTPUT_NAME ${name} PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${ALMADRIN_MODULE_DIR})
  install(TARGETS ${name}_module LIBRARY DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/almadrin)
  set_property(GLOBAL APPEND PROPERTY ALMADRIN_MODULES ${name}_module)
endfunction()

# The licence, the notices, the machine-readable copyright and the
# changelog, compressed as Debian keeps them.
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/changelog.gz
  COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/debian/changelog > ${CMAKE_BINARY_DIR}/changelog.gz
  DEPENDS ${PROJECT_SOURCE_DIR}/debian/changelog VERBATIM)
add_custom_target(changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/changelog.gz)
install(FILES COPYING data/GLYPHS-NOTICE README.md doc/reference.md debian/copyright ${CMAKE_BINARY_DIR}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
