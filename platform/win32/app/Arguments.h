// SPDX-License-Identifier: MIT
#pragma once

#include "platform/win32/Wide.h"

#include <string>
#include <vector>

namespace platform::win32 {

// The command line as Windows keeps it, in UTF-16, as the UTF-8 argv that the program's own code reads, so that no
// argument is lost to the ANSI code page.
class Utf8Arguments {
public:
    Utf8Arguments(int argc, wchar_t** wideArgv)
    {
        for (int i = 0; i < argc; ++i)
            words.push_back(narrow(wideArgv[i]));
        for (std::string& word : words)
            pointers.push_back(word.data());
        pointers.push_back(nullptr);
    }
    Utf8Arguments(const Utf8Arguments&) = delete;
    Utf8Arguments& operator=(const Utf8Arguments&) = delete;

    char** argv() { return pointers.data(); }

private:
    std::vector<std::string> words;
    std::vector<char*> pointers;
};

} // namespace platform::win32
