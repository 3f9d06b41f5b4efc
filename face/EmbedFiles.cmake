# SPDX-License-Identifier: MIT
# Writes a C++ source that holds files as byte arrays, so that the program carries them without a toolkit's
# resources. cmake -DOUTPUT=out.cpp -DFILES="a.ico;b.gif" -DNAMES="IconA;PictureB" -P EmbedFiles.cmake: each file
# becomes the StoredFile of its name (face/StoredFiles.h), which carries the file's name.
set(source "// Written by the build from the stored images (face/EmbedFiles.cmake).\n#include \"face/StoredFiles.h\"\n")
foreach(file name IN ZIP_LISTS FILES NAMES)
  file(READ "${file}" bytes HEX)
  get_filename_component(file_name "${file}" NAME)
  string(LENGTH "${bytes}" digits)
  math(EXPR size "${digits} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
  string(REPEAT "0x..," 16 row)
  string(REGEX REPLACE "(${row})" "\\1\n    " bytes "${bytes}")
  string(APPEND source "\nnamespace {\nconst unsigned char ${name}Bytes[] = {\n    ${bytes}\n};\n}\n"
         "const StoredFile ${name}{\"${file_name}\", ${name}Bytes, ${size}};\n")
endforeach()
file(WRITE "${OUTPUT}.new" "${source}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
