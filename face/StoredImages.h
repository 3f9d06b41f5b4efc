// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Picture.h"

#include <QCursor>

// Pictures stored in the program itself.
platform::Picture DesignIcon();
QCursor HandCursor();
QCursor PenCursor();
