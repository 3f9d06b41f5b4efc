// SPDX-License-Identifier: MIT
#include "face/StoredImages.h"

#include "face/StoredFiles.h"

#include <string>

namespace {

// The name a message or the journal gives a stored file.
std::string nameOf(const StoredFile& file) { return std::string("stored:") + file.name; }

// The bytes come from memory and have no path, so the "stored:" name stands in for one in
// messages.
platform::Picture picture(const StoredFile& file)
{
    return platform::LoadStoredPicture(nameOf(file), file.bytes, file.size);
}

// LoadCursor ends the program on bytes it cannot use, so callers get a cursor without having to
// check for failure.
platform::Cursor cursor(const StoredFile& file) { return platform::LoadCursor(nameOf(file), file.bytes, file.size); }

} // namespace

platform::Picture DesignIcon() { return picture(StoredDesignIcon); }

platform::Picture AboutPicture() { return picture(StoredAboutPicture); }

platform::Cursor HandCursor() { return cursor(StoredHandCursor); }

platform::Cursor PenCursor() { return cursor(StoredPenCursor); }
