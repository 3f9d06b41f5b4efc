// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Sound.h"

#include <string>

// What is wrong with a cue's format that the cues' decoder refuses, in words; empty for a format a sound server
// plays.
std::string UnplayableFormat(const platform::SoundFormat& format);
