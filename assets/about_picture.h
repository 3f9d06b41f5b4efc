// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

// The About window's picture, 100 x 131: the name across the top and down a blue band,
// twelve devices in assorted colours, creatures in the corners and small print.
QImage aboutPicture();
