// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Cursor.h"

#include <QCursor>

namespace platform {

struct Cursor::Data {
    QCursor cursor;
};

namespace qt {

inline const QCursor& cursorOf(const Cursor& cursor) { return cursor.native().cursor; }

} // namespace qt

} // namespace platform
