// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

// The Windows installer's picture at the left of its welcome and finish pages, 164 x 314: the name, the device
// large and the six shells in a row below it, on the About picture's pale ground.
QImage installerSidePicture();
// The picture in the corner of the installer's other pages, 150 x 57: the device small beside its name, on the
// white of the pages' header.
QImage installerHeaderPicture();
