// SPDX-License-Identifier: MIT
#include "bench/device/DeviceRig.h"

#include "face/AssetFiles.h"
#include "face/AssetPath.h"
#include "face/ColorSchemes.h"
#include "face/FacePictureFiles.h"
#include "platform/Picture.h"
#include "platform/ShellNotify.h"
#include "platform/qt/Convert.h"
#include "platform/qt/picture/PictureData.h"
#include "platform/qt/window/FormWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>

#include <stdexcept>

namespace {

// The device as it runs on a desktop with a notification area, so the load sequence ends hidden in the tray.
void assumeNotificationArea() { platform::setNotificationAreaForTesting(true); }

// Sends the event straight to the window, so its handlers have run on return. `held` is the button
// state after the event: left for a press, none for a release.
void click(QWidget* window, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, window->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(window, &event);
}

} // namespace

// Counts the window's paint events from outside through an event filter. The count belongs to the
// rig, which also owns the counter, so the reference holds as long as the filter is in place.
class DeviceRig::PaintCounter : public QObject {
public:
    explicit PaintCounter(int& count)
        : count(count)
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        // Returning false lets the event go on to the window; true would stop it from painting.
        return false;
    }

private:
    int& count;
};

// Loads and shows the form, waits for its first paint, then tries one press. The constructor
// throws if that press paints nothing, since the timings would then measure no repaint.
DeviceRig::DeviceRig()
{
    assumeNotificationArea();
    form = std::make_unique<Form1>();
    form->Form_Load();
    // Sound cues have a benchmark of their own (bench/sound_latency.sh); here only pictures and paints count.
    form->mPopupSound.setChecked(platform::False);
    // The benchmarks run the ticks themselves.
    form->Timer1.setInterval(0);
    counter = std::make_unique<PaintCounter>(paintCount);
    // Installed before the window is shown, so that the first paint is counted and ends the wait
    // below.
    form->window()->installEventFilter(counter.get());
    form->setVisible(true);
    QElapsedTimer waited;
    waited.start();
    // Ends at the first paint or after 20 seconds.
    while (paintCount == 0 && waited.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    const int before = paintCount;
    pressAndRelease();
    if (paintCount == before)
        throw std::runtime_error("a press and release of button B did not repaint the window");
}

// The filter comes off while window and counter both still exist, and the form is unloaded before
// it is destroyed.
DeviceRig::~DeviceRig()
{
    form->window()->removeEventFilter(counter.get());
    form->Form_Unload();
    form.reset();
    platform::setNotificationAreaForTesting({});
}

void DeviceRig::pressAndRelease()
{
    QWidget* window = form->window();
    // The button's centre is read from the control at each call, so the click follows the form's
    // own layout.
    const QPoint at = platform::qt::toQRect(form->ButtonB.pixelRect()).center();
    click(window, QEvent::MouseButtonPress, at, Qt::LeftButton);
    click(window, QEvent::MouseButtonRelease, at, Qt::NoButton);
    flushRepaint();
}

void DeviceRig::tick()
{
    // Called directly, as the constructor has set the timer's interval to 0.
    form->Timer1_Timer();
    flushRepaint();
}

void DeviceRig::changeScheme(int number)
{
    // Takes the same number as schemeFiles, which counts the schemes from 1.
    form->mColor(number).Click();
    flushRepaint();
}

// The window system's next look at the event queue: the update request that the changes posted is delivered.
void DeviceRig::flushRepaint() { QCoreApplication::sendPostedEvents(); }

void DeviceRig::bareRepaintCharacter()
{
    // Only this rectangle is reported as changed, while the character itself stays as it is.
    form->controlsChanged(form->ZorpChar.pixelRect());
    flushRepaint();
}

// repaint() paints before it returns, so there is nothing to flush.
void DeviceRig::exposeFace() { form->window()->repaint(); }

// Reads the skin from the form's present state, so after a change of scheme the list names the new
// button's files.
QStringList DeviceRig::pressFiles() const
{
    return {QString::fromStdString(AssetPath(AssetFiles::buttonPressed(form->state.ButtonSkin))),
            QString::fromStdString(AssetPath(AssetFiles::buttonReleased(form->state.ButtonSkin)))};
}

namespace {

QStringList fullPaths(const std::vector<FacePictureFile>& pictures)
{
    QStringList files;
    for (const FacePictureFile& picture : pictures)
        files << QString::fromStdString(AssetPath(picture.file));
    return files;
}

} // namespace

QStringList DeviceRig::schemeFiles(int number)
{
    // Item 1 is entry 0 of the table; at() throws for a number outside it.
    return fullPaths(SkinPictureFiles(SkinsOf(ColorSchemes.at(number - 1))));
}

QStringList DeviceRig::loadFiles() { return fullPaths(LoadPictureFiles(SkinsOf(DefaultScheme))); }

bool DeviceRig::bareDecode(const QString& path)
{
    // Fails if an image does not convert or the reader reports an error, even when some images
    // were decoded.
    const platform::PictureFile file = platform::readPictureFile(path.toStdString());
    for (const platform::Image& image : file.images)
        if (platform::qt::qImageOf(image).isNull())
            return false;
    return file.error.empty();
}

// Call destroy() before the next create(): assigning a new form would delete the old one without
// its Form_Unload.
void LoadRig::create()
{
    assumeNotificationArea();
    form = std::make_unique<Form1>();
}

void LoadRig::destroy()
{
    form->Form_Unload();
    form.reset();
}
