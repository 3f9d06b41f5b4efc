// SPDX-License-Identifier: MIT
// A reference beside the cue latency: a small X window that plays a WAV file on a stream connected to the sound server
// beforehand at each key press it gets, with the target length the device's player asks for. Prints the
// window's id once the stream is ready.
//
// usage: key_cue FILE

#include "platform/qt/sound/SoundDecoder.h"
#include "platform/qt/sound/SoundPlayer.h"

#include <pulse/simple.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <optional>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: key_cue FILE\n");
        return 2;
    }
    // The samples the device's player would play of the file.
    const std::optional<platform::PcmClip> clip = platform::decodeWav(argv[1]);
    if (!clip) {
        std::fprintf(stderr, "key_cue: cannot read %s\n", argv[1]);
        return 1;
    }
    const pa_sample_spec format{PA_SAMPLE_S16NE, std::uint32_t(clip->sampleRate), std::uint8_t(clip->channels)};
    const pa_buffer_attr buffer = platform::SoundPlayer::bufferOf(format);
    pa_simple* stream =
        pa_simple_new(nullptr, "key_cue", PA_STREAM_PLAYBACK, nullptr, "cue", &format, nullptr, &buffer, nullptr);
    if (!stream) {
        std::fprintf(stderr, "key_cue: no sound server\n");
        return 1;
    }

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "key_cue: no X display\n");
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    const uint32_t values[] = {screen->white_pixel, XCB_EVENT_MASK_KEY_PRESS};
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 60, 60, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK,
                      values);
    xcb_map_window(connection, window);
    xcb_flush(connection);
    std::printf("0x%x\n", window);
    std::fflush(stdout);

    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        if ((event->response_type & 0x7f) == XCB_KEY_PRESS)
            pa_simple_write(stream, clip->samples.constData(), std::size_t(clip->samples.size()), nullptr);
        std::free(event);
    }
    pa_simple_free(stream);
    return 0;
}
