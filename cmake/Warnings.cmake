# SPDX-License-Identifier: GPL-3.0-or-later
# Warnings for the project's own targets. The arithmetic relies on strict x87
# extended semantics, so nothing here may relax floating-point behaviour.
function(spulino_set_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wconversion -Wshadow)
  if(SPULINO_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
