// SPDX-License-Identifier: MIT
#include "face/StoredImages.h"

#include "face/StoredFiles.h"

namespace {

// Hands the stored bytes and their size to the platform together with a name, so no asset folder
// is needed for these pictures.
platform::Picture picture(const char* name, const StoredFile& file)
{
    return platform::LoadStoredPicture(name, file.bytes, file.size);
}

platform::Cursor cursor(const char* name, const StoredFile& file)
{
    return platform::LoadCursor(name, file.bytes, file.size);
}

} // namespace

platform::Picture DesignIcon() { return picture("stored:design.ico", StoredDesignIcon); }

platform::Picture AboutPicture() { return picture("stored:about.gif", StoredAboutPicture); }

// Form1Base calls this for each control whose design asks for the hand, the three buttons.
platform::Cursor HandCursor() { return cursor("stored:hand.cur", StoredHandCursor); }

platform::Cursor PenCursor() { return cursor("stored:pen.cur", StoredPenCursor); }
