// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

// A file stored in the program itself by the build: its name, as the generator wrote it, and its bytes.
struct StoredFile {
    const char* name;
    const unsigned char* bytes;
    std::size_t size;
};

// The design icon, the hand and pen cursors and the About picture, as the generator drew them.
extern const StoredFile StoredDesignIcon;
extern const StoredFile StoredHandCursor;
extern const StoredFile StoredPenCursor;
extern const StoredFile StoredAboutPicture;
