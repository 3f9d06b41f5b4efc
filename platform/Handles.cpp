// SPDX-License-Identifier: MIT
#include "platform/Handles.h"

namespace platform {

Handle newHandle()
{
    static Handle last = 0;
    return ++last;
}

} // namespace platform
