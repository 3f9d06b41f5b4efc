// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

// Answers a command line that asks for something other than the device (its help, its version, a check of
// the asset folders, or a mistake) without a display, and gives the exit status. Gives nothing when the device
// is to run; the platform's own options are then still in argv for the application to take.
std::optional<int> AnswerCommandLine(int argc, char** argv);
