// SPDX-License-Identifier: MIT
#pragma once

#include <QCursor>
#include <QString>

namespace platform {

// Reads a monochrome cursor file (CUR, 1 bit per pixel with its mask and hot spot).
QCursor LoadCursorFile(const QString& path);

} // namespace platform
