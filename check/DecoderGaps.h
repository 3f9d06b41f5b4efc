#pragma once

#include "platform/Sound.h"

#include <QString>

// The checks that the program's readers leave to their callers, kept together: each gives an empty text when
// all is well, else what is wrong.

// Only a regular file may be opened: opening a FIFO waits for a writer, and a device may never end.
QString NotARegularFile(const QString& path);

// The sample rates and channel counts that a sound server plays, told in words; the cues' decoder refuses the
// others.
QString UnplayableFormat(const platform::SoundFormat& format);
