// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Cursor.h"

#include "platform/win32/WindowsApi.h"

namespace platform {

// Owns the cursor handle: the destructor destroys it, so copying is deleted lest two owners
// destroy the same one.
struct Cursor::Data {
    explicit Data(HCURSOR cursor)
        : cursor(cursor)
    {
    }
    Data(const Data&) = delete;
    Data& operator=(const Data&) = delete;
    ~Data() { DestroyCursor(cursor); }

    HCURSOR cursor;
};

} // namespace platform
