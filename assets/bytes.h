// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The bytes of a little-endian file format, as they are appended.
class Bytes {
public:
    void u8(unsigned value) { data.push_back(char(value & 0xff)); }
    void u16(unsigned value)
    {
        u8(value);
        u8(value >> 8);
    }
    void u32(std::uint32_t value)
    {
        u16(value & 0xffff);
        u16(value >> 16);
    }
    void append(const Bytes& other) { data += other.data; }
    std::size_t size() const { return data.size(); }
    std::string data;
};

// The bytes of one row of a Windows bitmap, padded to whole 32-bit words.
inline int bitmapRowBytes(int width, int bitsPerPixel) { return (width * bitsPerPixel + 31) / 32 * 4; }
