// SPDX-License-Identifier: MIT
#include "platform/TerminationSignals.h"

#include "platform/Backend.h"
#include "platform/Fatal.h"

#include <cstdlib>

namespace platform {

// Gives the backend one handler that calls the function passed in, or exits at once if the program
// is already ending.
void EndOnTerminationSignals(std::function<void()> end)
{
    backend::onTerminationSignal([end = std::move(end)] {
        if (ending())
            std::_Exit(EXIT_FAILURE);
        end();
    });
}

} // namespace platform
