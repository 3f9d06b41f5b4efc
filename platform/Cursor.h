// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace platform {

// A mouse pointer's shape, shared and immutable. What it holds is the backend's own.
class Cursor {
public:
    struct Data;

    explicit Cursor(std::shared_ptr<const Data> data)
        : data(std::move(data))
    {
    }

    const Data& native() const { return *data; }

    friend bool operator==(const Cursor& a, const Cursor& b) { return a.data == b.data; }

private:
    std::shared_ptr<const Data> data;
};

// Decodes a monochrome cursor file (CUR, 1 bit per pixel with its mask and hot spot) stored in the program, or
// read whole; `name` names it in the message of a file that is no such cursor, which ends the program.
Cursor LoadCursor(const std::string& name, const unsigned char* bytes, std::size_t size);

} // namespace platform
