# SPDX-License-Identifier: MIT
# Run by cpack once it has packed the packages CPACK_PACKAGE_FILES, before it copies them out.
#
# CPack's zip lists its members in the order the file system lists the tree, and gives each the owner of the file
# that the build made: it is packed again here with Info-ZIP's zip, the members by name, with no owners (-X), their
# times (the source's, reproducible_staging.cmake) in UTC.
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

# CPack's .deb depends on the file system it is staged on: its Installed-Size adds up the folders' sizes as the file
# system gives them (4 KiB each on ext4, other sizes on tmpfs), and its own members (debian-binary, control.tar.gz,
# data.tar.*) keep the modes the umask gave them. Its control archive is packed again here with the installed size
# of the files alone, CPack's members in CPack's order with CPack's modes, owned by root and dated by the source;
# then the .deb itself, of CPack's members, each 0644, owned by root and dated by the source, as dpkg-deb writes them.
function(zorplet_pack_deb_again package)
  set(work ${CPACK_TEMPORARY_DIRECTORY})
  file(GLOB_RECURSE installed RELATIVE ${work} ${work}/*)
  list(FILTER installed INCLUDE REGEX "/")
  set(total 0)
  foreach(file IN LISTS installed)
    file(SIZE ${work}/${file} size)
    math(EXPR total "${total} + ${size}")
  endforeach()
  math(EXPR kib "(${total} + 1023) / 1024")

  set(control ${CPACK_TOPLEVEL_DIRECTORY}/control-again)
  file(REMOVE_RECURSE ${control})
  file(MAKE_DIRECTORY ${control})
  execute_process(COMMAND tar --extract --preserve-permissions --file ${work}/control.tar.gz
    WORKING_DIRECTORY ${control} COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND tar --list --file ${work}/control.tar.gz OUTPUT_VARIABLE members
    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\n" ";" members "${members}")
  file(READ ${control}/control fields)
  string(REGEX REPLACE "Installed-Size: [0-9]+" "Installed-Size: ${kib}" fields "${fields}")
  file(WRITE ${control}/control "${fields}")
  execute_process(
    COMMAND tar --create --format=gnu --owner=root:0 --group=root:0 --mtime=@$ENV{SOURCE_DATE_EPOCH}
            --no-recursion --file - ${members}
    COMMAND gzip -9 -n
    WORKING_DIRECTORY ${control} OUTPUT_FILE ${work}/control.tar.gz COMMAND_ERROR_IS_FATAL ANY)

  file(GLOB data RELATIVE ${work} ${work}/data.tar*)
  execute_process(COMMAND sh -c [[
      deb=$1 time=$2
      shift 2
      {
        printf '!<arch>\n'
        for member; do
          size=$(stat -c %s "$member")
          printf '%-16s%-12s%-6s%-6s%-8s%-10s`\n' "$member" "$time" 0 0 100644 "$size"
          cat "$member"
          [ $((size % 2)) -eq 0 ] || printf '\n'
        done
      } > "$deb"]] sh ${package} $ENV{SOURCE_DATE_EPOCH} debian-binary control.tar.gz ${data}
    WORKING_DIRECTORY ${work} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(package MATCHES "[.]zip$")
    zorplet_pack_zip_again(${package})
  elseif(package MATCHES "[.]deb$")
    zorplet_pack_deb_again(${package})
  endif()
endforeach()
