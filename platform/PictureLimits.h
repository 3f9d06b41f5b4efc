// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace platform {

// Far more than any picture of the device takes; a larger file is refused unread.
inline constexpr std::int64_t maxPictureBytes = 16 * 1024 * 1024;

// The most that one decoded image may take as 32-bit pixels, as the toolkits' own image readers allow: a larger one
// is refused before its pixels are made.
inline constexpr std::uint64_t maxImageBytes = 256 * 1024 * 1024;

inline bool imageTooLarge(std::uint64_t width, std::uint64_t height) { return width * height * 4 > maxImageBytes; }
// What the readers say of an image beyond that bound, or of no size.
inline constexpr char ImageTooLarge[] = "The image is too large or has no size";

} // namespace platform
