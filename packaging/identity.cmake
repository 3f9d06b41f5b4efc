# SPDX-License-Identifier: MIT
# Who makes the program, as every package of it names them: the Debian package and its change log, and the
# Windows installer's entry in the list of installed programs.
set(ZORPLET_VENDOR "The Zorplet 2 developers")
set(ZORPLET_CONTACT "${ZORPLET_VENDOR} <developers@zorplet.org>")
