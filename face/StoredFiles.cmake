# SPDX-License-Identifier: MIT
# The images stored in the program itself, one a line: the file the generator draws into ZORPLET_STORED_DIR, and the
# name of its bytes in the program (face/StoredFiles.h). Gives their paths in ZORPLET_STORED_IMAGES, their names in
# ZORPLET_STORED_NAMES, and the design icon's path, which the Windows programs carry as their icon, in
# ZORPLET_DESIGN_ICON.
set(_stored
  about.gif StoredAboutPicture
  design.ico StoredDesignIcon
  hand.cur StoredHandCursor
  pen.cur StoredPenCursor)
set(ZORPLET_STORED_IMAGES)
set(ZORPLET_STORED_NAMES)
while(_stored)
  list(POP_FRONT _stored _file _name)
  list(APPEND ZORPLET_STORED_IMAGES ${ZORPLET_STORED_DIR}/${_file})
  list(APPEND ZORPLET_STORED_NAMES ${_name})
  if(_name STREQUAL StoredDesignIcon)
    set(ZORPLET_DESIGN_ICON ${ZORPLET_STORED_DIR}/${_file})
  endif()
endwhile()
unset(_file)
unset(_name)
