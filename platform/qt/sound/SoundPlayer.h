// SPDX-License-Identifier: MIT
#pragma once

#include "platform/qt/sound/SoundDecoder.h"

#include <pulse/context.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

#include <mutex>
#include <optional>

namespace platform {

// Plays one clip at a time on the sound server's default output, through libpulse's asynchronous API on a
// thread of its own. The calling thread only hands a clip over and returns: it never waits for the server,
// nor for the player's thread. Starting a clip cuts off the one still playing; a clip that plays to its end
// is heard whole. The server connection is made at the first clip, and made again at the next one after the
// server went away; a clip asked for while connecting plays once connected, unless a newer one replaced it.
// The stream stays, paused, for a while after a clip, so that the next clip of its sample format needs no
// new one.
// Every failure is silent.
class SoundPlayer {
public:
    SoundPlayer();
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Cuts off the clip still playing and starts this one; false, with nothing handed over, when the output
    // cannot take its sample format.
    bool play(PcmClip clip);
    // Cuts off the clip still playing, or one still waiting for the connection.
    void stop();

    // Whether the server can take clips of this rate and channel count as they are.
    static bool playable(const PcmClip& clip);
    // The buffer the player asks the server for: a small target length, and playback starting once it is full.
    static pa_buffer_attr bufferOf(const pa_sample_spec& format);

private:
    void handOver(std::optional<PcmClip> clip);

    // The player's thread: everything below runs there, with the main loop's lock held.
    static void woken(pa_mainloop_api*, pa_io_event*, int, pa_io_event_flags_t, void* player);
    static void contextChanged(pa_context* context, void* player);
    static void streamChanged(pa_stream* stream, void* player);
    static void drained(pa_stream* stream, int success, void* player);
    static void timingKnown(pa_stream* stream, int success, void* player);
    static void tailPlayed(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* player);
    static void keptLongEnough(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* player);

    void takeRequest();
    void connect();
    void dropContext();
    void start();
    void send();
    void silence();
    void pause();
    void forgetEnd();
    void keep(bool paused);
    void endStream();

    pa_threaded_mainloop* loop = nullptr;
    int wakeFd = -1;
    pa_io_event* wake = nullptr;
    pa_context* context = nullptr;
    pa_stream* stream = nullptr;
    // What the server is asked for about the end of the clip playing, and the wait for its last samples.
    pa_operation* draining = nullptr;
    pa_operation* timing = nullptr;
    pa_time_event* tail = nullptr;
    // The time a paused stream has left.
    pa_time_event* kept = nullptr;
    std::optional<PcmClip> waiting;
    // The clip for a stream still being made.
    std::optional<PcmClip> unsent;

    // Handed over from the calling thread.
    std::mutex requestLock;
    bool requested = false;
    std::optional<PcmClip> request;
};

} // namespace platform
