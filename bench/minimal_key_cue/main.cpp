// SPDX-License-Identifier: MIT
// The least per key press of a Qt program that plays a cue file: a small window titled "minimal key cue" that, at
// each key press it gets, reads and decodes the WAV file anew and hands it to the device's sound player, whose
// stream, connected at the first press, serves every later one.
//
// usage: minimal_key_cue FILE

#include "platform/qt/sound/SoundDecoder.h"
#include "platform/qt/sound/SoundPlayer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <cstdio>

namespace {

class KeyCueWindow : public QWidget {
public:
    explicit KeyCueWindow(QByteArray path)
        : path(std::move(path))
    {
        setWindowTitle("minimal key cue");
        setFixedSize(60, 60);
    }

protected:
    void keyPressEvent(QKeyEvent*) override
    {
        if (std::optional<platform::PcmClip> clip = platform::decodeWav(path.constData()))
            player.play(std::move(*clip));
    }

private:
    const QByteArray path;
    platform::SoundPlayer player;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: minimal_key_cue FILE\n");
        return 2;
    }
    KeyCueWindow window(argv[1]);
    window.show();
    return app.exec();
}
