// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Form.h"
#include "platform/VBTypes.h"

// Keeps the window above all others while `on` is true.
void SetTopmost(platform::Form& form, platform::Boolean on);
