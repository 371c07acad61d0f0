# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
cmake_minimum_required(VERSION 3.25)
# cmake -DSOURCE=PAGE.scd -DHOST=FRAGMENT.scd;... -DPROGRAM=NAME -DSCDOC=scdoc
#       -DOUTPUT=PAGE.1 -P man_page.cmake  (writes PAGE.1 and PAGE.1.gz)
# Puts the host fragments (options, the PC and this machine, files, exit
# status) in place of @HOST@, names the program in them, and converts the
# page with scdoc.
file(READ ${SOURCE} page)
set(host "")
foreach(fragment ${HOST})
  file(READ ${fragment} text)
  string(APPEND host "${text}\n")
endforeach()
string(REPLACE "@HOST@" "${host}" page "${page}")
string(REPLACE "@PROGRAM@" "${PROGRAM}" page "${page}")
file(WRITE ${OUTPUT}.scd "${page}")
execute_process(COMMAND ${SCDOC} INPUT_FILE ${OUTPUT}.scd OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE failed)
if(failed)
  file(REMOVE ${OUTPUT})
  message(FATAL_ERROR "scdoc failed on ${SOURCE}")
endif()
# Installed compressed, as Debian keeps manual pages.
execute_process(COMMAND gzip -9nfk ${OUTPUT})
