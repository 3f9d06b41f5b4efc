// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Color.h"

#include "platform/win32/WindowsApi.h"

namespace platform::win32 {

// A colour of the device as GDI takes it: the desktop's own colours are looked up at each call.
inline COLORREF toColorRef(Color color)
{
    if (color.isSystem())
        return GetSysColor(static_cast<int>(color.value & 0xFF));
    return color.value & 0x00FFFFFF;
}

} // namespace platform::win32
