// SPDX-License-Identifier: MIT
#pragma once

#include "schemes.h"

#include <QImage>

// The front and back pictures of a shell, 140 x 170 each.
QImage frontFace(const ShellScheme& scheme);
QImage backFace(const ShellScheme& scheme);
