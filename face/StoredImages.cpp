// SPDX-License-Identifier: MIT
#include "face/StoredImages.h"

#include "platform/CursorFile.h"

platform::Picture DesignIcon() { return platform::LoadPicture(QStringLiteral(":/stored/design.ico")); }

QCursor HandCursor() { return platform::LoadCursorFile(QStringLiteral(":/stored/hand.cur")); }

QCursor PenCursor() { return platform::LoadCursorFile(QStringLiteral(":/stored/pen.cur")); }
