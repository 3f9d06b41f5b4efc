# SPDX-License-Identifier: MIT
# Who makes the program, as everything that names them takes it: the Debian package and its change log, the
# Windows program's version record and the installer's entry in the list of installed programs.
set(ZORPLET_VENDOR "The Zorplet 2 developers")
set(ZORPLET_CONTACT "${ZORPLET_VENDOR} <developers@zorplet.org>")
