// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace platform {

// Handles are small integers of ours that stand for windows and icons, so records handed to
// the platform calls carry real values that can be looked up again.
using Handle = std::uintptr_t;

Handle newHandle();

} // namespace platform
