// SPDX-License-Identifier: MIT
#pragma once

#include "core/Form1.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

// The real device window on the offscreen platform, loaded and shown as a user sees it, with the steps the
// benchmarks time and the bare work each is compared with. The program runs from the build folder, where
// its asset folders are.
class DeviceRig {
public:
    DeviceRig();
    ~DeviceRig();

    Form1& device() { return *form; }

    // Button B pressed and released with the mouse, and the repaint of what changed.
    void pressAndRelease();
    // One heartbeat tick and its repaint.
    void tick();
    // A change to the given colour item and its repaint.
    void changeScheme(int number);
    // Paints what the last step left to repaint.
    void flushRepaint();

    // The files a press and release of button B reads, the five a change to a scheme reads, the nineteen
    // of the load sequence (full paths).
    QStringList pressFiles() const;
    static QStringList schemeFiles(int number);
    static QStringList loadFiles();

    // Reads and decodes a picture file as the program's loader does, with none of the program around it: GIF files
    // and ICO files with the layer's decoders (every image of the file), each image then made Qt's.
    static bool bareDecode(const QString& path);
    // The character's rectangle of the shown window composed anew from the controls and repainted, as any change
    // of the character needs.
    void bareRepaintCharacter();
    // Repaints the whole face with nothing changed, as an exposure asks of a window that keeps no picture itself.
    void exposeFace();
    // Paint events the window has had.
    int paints() const { return paintCount; }

private:
    class PaintCounter;

    std::unique_ptr<Form1> form;
    std::unique_ptr<PaintCounter> counter;
    int paintCount = 0;
};

// The load sequence of a new device window, up to and with the tray icon's add; the window's creation and its
// removal are outside the timed part.
class LoadRig {
public:
    void create();
    void load() { form->Form_Load(); }
    void destroy();

private:
    std::unique_ptr<Form1> form;
};
