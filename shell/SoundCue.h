// SPDX-License-Identifier: MIT
#pragma once

#include "platform/VBTypes.h"

#include <string>

// Plays one sound cue, asynchronously, when `enabled` is non-zero; a cue that cannot be
// played is silently skipped.
void PlayCue(const std::string& path, platform::Boolean enabled);
