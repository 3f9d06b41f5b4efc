// SPDX-License-Identifier: MIT
#include "shell/SoundCue.h"

#include "platform/Sound.h"

void PlayCue(const QString& path, platform::Boolean enabled)
{
    if (enabled == 0)
        return;
    platform::sndPlaySoundA(path.toLocal8Bit().constData(), platform::SND_ASYNC | platform::SND_NODEFAULT);
}
