// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Cursor.h"
#include "platform/Picture.h"

// Pictures stored in the program itself.
platform::Picture DesignIcon();
platform::Picture AboutPicture();
platform::Cursor HandCursor();
platform::Cursor PenCursor();
