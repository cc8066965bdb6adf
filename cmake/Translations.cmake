# SPDX-License-Identifier: GPL-3.0-or-later
# The languages the program speaks beside German, the tables' own: one Qt Linguist file each,
# data/translations/spulino_<language>.ts. A new language is its file and its code added here.
set(SPULINO_LANGUAGES en)

set(SPULINO_TRANSLATIONS_DIR ${PROJECT_SOURCE_DIR}/data/translations)
set(SPULINO_TS_FILES ${SPULINO_LANGUAGES})
list(TRANSFORM SPULINO_TS_FILES REPLACE "(.+)" "${SPULINO_TRANSLATIONS_DIR}/spulino_\\1.ts")

# Qt's translation tools (Debian's qt6-l10n-tools) run on the build machine, also in a cross build.
function(spulino_find_translation_tool variable name)
  find_program(${variable} NAMES ${name} HINTS /usr/lib/qt6/bin /usr/lib/qt6/libexec NO_CMAKE_FIND_ROOT_PATH)
  if(NOT ${variable})
    message(FATAL_ERROR "Qt's ${name} is missing: run scripts/setup.sh (Debian package qt6-l10n-tools)")
  endif()
endfunction()
