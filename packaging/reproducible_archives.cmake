# SPDX-License-Identifier: MIT
# Run by cpack once it has packed the packages CPACK_PACKAGE_FILES, before it copies them out.
#
# CPack's zip lists its members in the order the file system lists the tree, and gives each the owner of the file
# that the build made: it is packed again here with Info-ZIP's zip, the members by name, with no owners (-X), their
# times (the source's, reproducible_staging.cmake) in UTC.
#
# The .deb's own members (debian-binary, control.tar.gz, data.tar.*) are written as the umask lets them, and the
# .deb keeps their modes: each becomes 0644, as dpkg-deb writes them.
function(zorplet_pack_zip_again package)
  if(CPACK_INCLUDE_TOPLEVEL_DIRECTORY)
    set(top ${CPACK_TOPLEVEL_DIRECTORY})
  else()
    set(top ${CPACK_TEMPORARY_DIRECTORY})
  endif()
  file(GLOB_RECURSE members RELATIVE ${top} LIST_DIRECTORIES true ${CPACK_TEMPORARY_DIRECTORY}/*)
  list(SORT members)
  list(JOIN members "\n" members)
  file(WRITE ${CPACK_TOPLEVEL_DIRECTORY}/zip-members.txt "${members}\n")
  find_program(ZORPLET_ZIP zip REQUIRED)
  file(REMOVE ${package})
  set(zone "$ENV{TZ}")
  set(ENV{TZ} UTC0)
  execute_process(COMMAND ${ZORPLET_ZIP} -X -9 -q ${package} -@ INPUT_FILE ${CPACK_TOPLEVEL_DIRECTORY}/zip-members.txt
    WORKING_DIRECTORY ${top} COMMAND_ERROR_IS_FATAL ANY)
  set(ENV{TZ} "${zone}")
endfunction()

# The members of an ar archive follow its 8-byte signature, each a 60-byte header in text (name, time, owner,
# group, mode at 40, size at 48) and its data, padded to an even length.
function(zorplet_fix_member_modes package)
  set(mode ${CPACK_TOPLEVEL_DIRECTORY}/ar-member-mode)
  file(WRITE ${mode} "100644  ")
  file(SIZE ${package} size)
  set(at 8)
  while(at LESS size)
    file(READ ${package} header OFFSET ${at} LIMIT 60)
    string(SUBSTRING "${header}" 48 10 length)
    string(STRIP "${length}" length)
    math(EXPR mode_at "${at} + 40")
    execute_process(COMMAND dd of=${package} bs=1 seek=${mode_at} conv=notrunc status=none INPUT_FILE ${mode}
      COMMAND_ERROR_IS_FATAL ANY)
    math(EXPR at "${at} + 60 + ${length} + ${length} % 2")
  endwhile()
endfunction()

foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(package MATCHES "[.]zip$")
    zorplet_pack_zip_again(${package})
  elseif(package MATCHES "[.]deb$")
    zorplet_fix_member_modes(${package})
  endif()
endforeach()
