// SPDX-License-Identifier: MIT
#include "platform/Sound.h"

#include "platform/Backend.h"
#include "platform/Journal.h"

namespace platform {

// Journals the call with its path and flags, then leaves the playing and the result to the
// backend.
bool sndPlaySoundA(const char* path, unsigned flags)
{
    Journal::write([&] { return "sndPlaySoundA " + std::string(path) + ' ' + std::to_string(flags); });
    return backend::playSoundFile(path, flags);
}

} // namespace platform
