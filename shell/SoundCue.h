// SPDX-License-Identifier: MIT
#pragma once

#include "platform/VBTypes.h"

#include <QString>

// Plays one sound cue, asynchronously, when `enabled` is non-zero; a cue that cannot be
// played is silently skipped.
void PlayCue(const QString& path, platform::Boolean enabled);
