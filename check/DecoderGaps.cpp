// SPDX-License-Identifier: MIT
#include "check/DecoderGaps.h"

// Words the refusal of a cue's format, quoting the limits from the platform's constants.
QString UnplayableFormat(const platform::SoundFormat& format)
{
    if (platform::isPlayable(format))
        return {};
    const QString channels =
        format.channels == 1 ? QStringLiteral("1 channel") : QStringLiteral("%1 channels").arg(format.channels);
    // Each arg call fills the lowest-numbered marker still left, so the calls must stay in the
    // markers' order.
    return QStringLiteral("The sound is %1 Hz in %2; the sound output plays %3 to %4 Hz in 1 to %5 channels")
        .arg(format.sampleRate)
        .arg(channels)
        .arg(platform::lowestSampleRate)
        .arg(platform::highestSampleRate)
        .arg(platform::mostChannels);
}
