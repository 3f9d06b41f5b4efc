#include "platform/Sound.h"

#include "platform/Journal.h"

namespace platform {

bool sndPlaySoundA(const char* path, unsigned flags)
{
    Journal::write(QStringLiteral("sndPlaySoundA %1 %2").arg(QString::fromLocal8Bit(path)).arg(flags));
    return false;
}

} // namespace platform
