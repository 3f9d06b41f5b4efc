// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace platform {

// Far more than any picture of the device takes; a larger file is refused unread.
inline constexpr std::int64_t maxPictureBytes = 16 * 1024 * 1024;

} // namespace platform
