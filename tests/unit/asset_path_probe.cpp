// SPDX-License-Identifier: MIT
// Prints where the program would look for its front picture, as a program file placed
// anywhere would; prints it again after each line read from standard input.
#include "face/AssetPath.h"

#include <cstdio>

int main()
{
    char line[64];
    do {
        std::puts(AssetPath("\\front\\red.gif").c_str());
        std::fflush(stdout);
    } while (std::fgets(line, sizeof line, stdin));
}
