# SPDX-License-Identifier: GPL-3.0-or-later
# orvane_gzip(<target> <file>...): <file>.gz beside each file (which must lie in the build
# tree), compressed as Debian installs man pages and changelogs: best compression and no name or
# time stamp, so the same sources give the same package. <target> builds them with `all`.
function(orvane_gzip target)
  set(outputs)
  foreach(file IN LISTS ARGN)
    get_filename_component(folder ${file} DIRECTORY)
    add_custom_command(OUTPUT ${file}.gz
      COMMAND gzip -9 -n -k -f ${file}
      DEPENDS ${file}
      WORKING_DIRECTORY ${folder} VERBATIM)
    list(APPEND outputs ${file}.gz)
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()
