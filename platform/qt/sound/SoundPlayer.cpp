// SPDX-License-Identifier: MIT
#include "platform/qt/sound/SoundPlayer.h"

#include "platform/qt/sound/StreamProperties.h"

#include <pulse/timeval.h>

#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

namespace platform {

namespace {

// How much sound the server holds ahead of the output: small, so that a cue sounds soon after it is asked
// for; playback starts once this much is there.
constexpr pa_usec_t targetLengthUs = 20 * PA_USEC_PER_MSEC;

// A paused stream goes after this long without a clip: while it is there, the server holds its output's latency
// as low as the stream asked for, for every other stream too.
constexpr pa_usec_t keptStreamUs = 10 * PA_USEC_PER_SEC;

timeval inFuture(pa_usec_t delay)
{
    timeval at{};
    return *pa_timeval_add(pa_gettimeofday(&at), delay);
}

pa_sample_spec sampleFormatOf(const PcmClip& clip)
{
    return {PA_SAMPLE_S16NE, std::uint32_t(clip.sampleRate), std::uint8_t(clip.channels)};
}

// WAV files order their channels as the extensible WAV header does.
pa_channel_map channelsOf(const PcmClip& clip)
{
    pa_channel_map map;
    pa_channel_map_init_extend(&map, unsigned(clip.channels), PA_CHANNEL_MAP_WAVEEX);
    return map;
}

struct Proplist {
    pa_proplist* list = pa_proplist_new();
    ~Proplist() { pa_proplist_free(list); }
};

} // namespace

SoundPlayer::SoundPlayer()
{
    wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (wakeFd < 0)
        return;
    loop = pa_threaded_mainloop_new();
    if (!loop)
        return;
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop);
    wake = api->io_new(api, wakeFd, PA_IO_EVENT_INPUT, &SoundPlayer::woken, this);
    pa_threaded_mainloop_set_name(loop, "sound cues");
    if (pa_threaded_mainloop_start(loop) < 0) {
        api->io_free(wake);
        pa_threaded_mainloop_free(loop);
        loop = nullptr;
    }
}

SoundPlayer::~SoundPlayer()
{
    if (loop) {
        pa_threaded_mainloop_stop(loop);
        endStream();
        dropContext();
        pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop);
        api->io_free(wake);
        pa_threaded_mainloop_free(loop);
    }
    if (wakeFd >= 0)
        ::close(wakeFd);
}

pa_buffer_attr SoundPlayer::bufferOf(const pa_sample_spec& format)
{
    constexpr std::uint32_t serverChooses = std::uint32_t(-1);
    const auto target = std::uint32_t(std::max(pa_usec_to_bytes(targetLengthUs, &format), pa_frame_size(&format)));
    return {serverChooses, target, serverChooses, serverChooses, serverChooses};
}

bool SoundPlayer::playable(const PcmClip& clip)
{
    if (clip.channels <= 0 || clip.channels > int(PA_CHANNELS_MAX) || clip.sampleRate <= 0 || clip.frames() <= 0)
        return false;
    const pa_sample_spec format = sampleFormatOf(clip);
    const pa_channel_map map = channelsOf(clip);
    return pa_sample_spec_valid(&format) && pa_channel_map_valid(&map) && pa_channel_map_compatible(&map, &format);
}

bool SoundPlayer::play(PcmClip clip)
{
    if (!loop || !playable(clip))
        return false;
    handOver(std::move(clip));
    return true;
}

void SoundPlayer::stop()
{
    if (loop)
        handOver(std::nullopt);
}

// The calling thread's side: the newest request replaces any the player's thread has not yet taken.
void SoundPlayer::handOver(std::optional<PcmClip> clip)
{
    {
        const std::lock_guard guard(requestLock);
        request = std::move(clip);
        requested = true;
    }
    eventfd_write(wakeFd, 1);
}

void SoundPlayer::woken(pa_mainloop_api*, pa_io_event*, int fd, pa_io_event_flags_t, void* player)
{
    eventfd_t count = 0;
    eventfd_read(fd, &count);
    static_cast<SoundPlayer*>(player)->takeRequest();
}

// The newest request replaces whatever played or waited: the clip playing goes at once, with what the server
// still holds of it.
void SoundPlayer::takeRequest()
{
    {
        const std::lock_guard guard(requestLock);
        if (!requested)
            return;
        requested = false;
        waiting = std::exchange(request, std::nullopt);
    }
    silence();
    if (!waiting)
        return;
    if (!context)
        connect();
    else if (pa_context_get_state(context) == PA_CONTEXT_READY)
        start();
}

void SoundPlayer::connect()
{
    Proplist properties;
    pa_proplist_sets(properties.list, PA_PROP_APPLICATION_NAME, ApplicationName);
    pa_proplist_sets(properties.list, PA_PROP_APPLICATION_ICON_NAME, DesktopEntryId);
    context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop), nullptr, properties.list);
    if (!context) {
        waiting.reset();
        return;
    }
    pa_context_set_state_callback(context, &SoundPlayer::contextChanged, this);
    // Starting a server of our own would keep this thread waiting for it: without one the cue is lost.
    if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        dropContext();
}

// A connection that failed or ended takes its stream and any waiting cue with it; the next cue connects anew.
void SoundPlayer::contextChanged(pa_context* context, void* data)
{
    auto* player = static_cast<SoundPlayer*>(data);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        if (player->waiting)
            player->start();
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        player->endStream();
        player->dropContext();
        break;
    default:
        break;
    }
}

void SoundPlayer::dropContext()
{
    waiting.reset();
    if (!context)
        return;
    pa_context_set_state_callback(context, nullptr, nullptr);
    pa_context_disconnect(context);
    pa_context_unref(std::exchange(context, nullptr));
}

// The stream kept from the last clip serves when it has the clip's sample format (bench.sh's cue_latency);
// otherwise a new one is made, and the clip sent once it is ready.
void SoundPlayer::start()
{
    PcmClip clip = std::move(*waiting);
    waiting.reset();
    keep(false);
    const pa_sample_spec format = sampleFormatOf(clip);
    if (stream && !pa_sample_spec_equal(pa_stream_get_sample_spec(stream), &format))
        endStream();
    unsent = std::move(clip);
    if (stream) {
        if (pa_stream_get_state(stream) == PA_STREAM_READY)
            send();
        return;
    }
    const pa_channel_map map = channelsOf(*unsent);
    Proplist properties;
    pa_proplist_sets(properties.list, PA_PROP_MEDIA_ROLE, MediaRole);
    stream = pa_stream_new_with_proplist(context, StreamName, &format, &map, properties.list);
    if (!stream) {
        unsent.reset();
        return;
    }
    pa_stream_set_state_callback(stream, &SoundPlayer::streamChanged, this);
    const pa_buffer_attr buffer = bufferOf(format);
    if (pa_stream_connect_playback(stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0)
        endStream();
}

void SoundPlayer::streamChanged(pa_stream* stream, void* data)
{
    auto* player = static_cast<SoundPlayer*>(data);
    if (stream != player->stream)
        return;
    switch (pa_stream_get_state(stream)) {
    case PA_STREAM_READY:
        if (player->unsent)
            player->send();
        break;
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
        player->endStream();
        break;
    default:
        break;
    }
}

// The whole clip goes to the server at once (it plays as soon as the target length is there), then the server
// is asked to tell when it has played it all.
void SoundPlayer::send()
{
    const PcmClip clip = std::move(*unsent);
    unsent.reset();
    if (pa_stream_write(stream, clip.samples.constData(), size_t(clip.samples.size()), nullptr, 0, PA_SEEK_RELATIVE)
        < 0) {
        endStream();
        return;
    }
    if (pa_stream_is_corked(stream) == 1)
        if (pa_operation* operation = pa_stream_cork(stream, 0, nullptr, nullptr))
            pa_operation_unref(operation);
    draining = pa_stream_drain(stream, &SoundPlayer::drained, this);
}

// The server reports a drained stream once it has handed the last sample to the output, which still holds
// some; pausing the stream now would take that tail away, so it pauses once the output's latency has passed.
void SoundPlayer::drained(pa_stream* stream, int success, void* data)
{
    auto* player = static_cast<SoundPlayer*>(data);
    pa_operation_unref(std::exchange(player->draining, nullptr));
    player->timing = success ? pa_stream_update_timing_info(stream, &SoundPlayer::timingKnown, data) : nullptr;
    if (!player->timing)
        player->pause();
}

void SoundPlayer::timingKnown(pa_stream* stream, int success, void* data)
{
    auto* player = static_cast<SoundPlayer*>(data);
    pa_operation_unref(std::exchange(player->timing, nullptr));
    pa_usec_t latency = 0;
    int negative = 0;
    if (!success || pa_stream_get_latency(stream, &latency, &negative) < 0 || negative || latency == 0) {
        player->pause();
        return;
    }
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(player->loop);
    const timeval at = inFuture(latency);
    player->tail = api->time_new(api, &at, &SoundPlayer::tailPlayed, data);
}

void SoundPlayer::tailPlayed(pa_mainloop_api*, pa_time_event*, const timeval*, void* data)
{
    static_cast<SoundPlayer*>(data)->pause();
}

// Whatever the stream still holds is dropped, and it pauses.
void SoundPlayer::silence()
{
    unsent.reset();
    if (!stream || pa_stream_get_state(stream) != PA_STREAM_READY)
        return;
    if (pa_operation* operation = pa_stream_flush(stream, nullptr, nullptr))
        pa_operation_unref(operation);
    pause();
}

// A paused stream lets the server's output rest until the next clip.
void SoundPlayer::pause()
{
    forgetEnd();
    if (pa_stream_is_corked(stream) == 0)
        if (pa_operation* operation = pa_stream_cork(stream, 1, nullptr, nullptr))
            pa_operation_unref(operation);
    keep(true);
}

void SoundPlayer::keep(bool paused)
{
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop);
    if (kept)
        api->time_free(std::exchange(kept, nullptr));
    if (paused) {
        const timeval at = inFuture(keptStreamUs);
        kept = api->time_new(api, &at, &SoundPlayer::keptLongEnough, this);
    }
}

void SoundPlayer::keptLongEnough(pa_mainloop_api*, pa_time_event*, const timeval*, void* player)
{
    static_cast<SoundPlayer*>(player)->endStream();
}

// The end of a clip that was cut off is of no more interest.
void SoundPlayer::forgetEnd()
{
    for (pa_operation** operation : {&draining, &timing}) {
        if (*operation) {
            pa_operation_cancel(*operation);
            pa_operation_unref(std::exchange(*operation, nullptr));
        }
    }
    if (tail)
        pa_threaded_mainloop_get_api(loop)->time_free(std::exchange(tail, nullptr));
}

void SoundPlayer::endStream()
{
    forgetEnd();
    keep(false);
    unsent.reset();
    if (!stream)
        return;
    pa_stream_set_state_callback(stream, nullptr, nullptr);
    pa_stream_disconnect(stream);
    pa_stream_unref(std::exchange(stream, nullptr));
}

} // namespace platform
