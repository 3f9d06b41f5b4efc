// SPDX-License-Identifier: MIT
#include "platform/ShellNotify.h"

#include "platform/Backend.h"
#include "platform/Form.h"
#include "platform/Picture.h"
#include "platform/qt/picture/PictureData.h"
#include "platform/qt/tray/StatusNotifierItem.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QSystemTrayIcon>
#include <QWidget>

#include <utility>

namespace platform {

namespace {

std::uint32_t otherButtonMessage(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Context:
        return WM_RBUTTONUP;
    case QSystemTrayIcon::MiddleClick:
        return WM_MBUTTONUP;
    default:
        return 0;
    }
}

qint64 doubleClickInterval() { return QGuiApplication::styleHints()->mouseDoubleClickInterval(); }

// Turns the activations of Qt's XEmbed tray icon into the mouse message a tray icon reports. It reports a
// double-click as Trigger then DoubleClick; where only Triggers come, two close together make the double-click.
class ClickDecoder {
public:
    std::uint32_t message(QSystemTrayIcon::ActivationReason reason)
    {
        const bool pairs = lastTrigger.isValid() && lastTrigger.elapsed() <= doubleClickInterval();
        const bool paired = lastPair.isValid() && lastPair.elapsed() <= doubleClickInterval();
        lastTrigger.invalidate();
        lastPair.invalidate();
        switch (reason) {
        case QSystemTrayIcon::Trigger:
            if (pairs) {
                lastPair.start();
                return WM_LBUTTONDBLCLK;
            }
            lastTrigger.start();
            return WM_LBUTTONUP;
        case QSystemTrayIcon::DoubleClick:
            // A host that reports both has already given its double-click as two Triggers.
            return paired ? 0 : WM_LBUTTONDBLCLK;
        default:
            return otherButtonMessage(reason);
        }
    }

private:
    QElapsedTimer lastTrigger; // a single click that may still become a double-click
    QElapsedTimer lastPair;    // a double-click made of two Triggers
};

// A StatusNotifier host owns the gesture: its Activate is the icon's double-click, made out by the host itself.
// Hosts that send an Activate for each click send a second one for the same double-click, within the double-click
// interval; that one does nothing, so one gesture gives one double-click.
class ActivateDecoder {
public:
    std::uint32_t message(QSystemTrayIcon::ActivationReason reason)
    {
        const bool second = lastActivate.isValid() && lastActivate.elapsed() <= doubleClickInterval();
        lastActivate.invalidate();
        if (reason != QSystemTrayIcon::Trigger)
            return otherButtonMessage(reason);
        if (second)
            return 0;
        lastActivate.start();
        return WM_LBUTTONDBLCLK;
    }

private:
    QElapsedTimer lastActivate; // an Activate whose double-click may still send a second one
};

// Qt's XEmbed tray icon reports a right or middle click when the button goes down; the icon's
// window is told of the click at the button's release instead, as a tray icon reports it. And
// Qt makes a second press within the double-click time a double-click, which its icon drops for
// those buttons: that press reaches the icon too.
class TrayClickFilter : public QObject {
public:
    using QObject::QObject;

    static void install()
    {
        static QPointer<TrayClickFilter> installed;
        if (!installed && QCoreApplication::instance()) {
            installed = new TrayClickFilter(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(installed);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (passing
            || (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick
                && type != QEvent::MouseButtonRelease)
            || !watched->inherits("QSystemTrayIconSys"))
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::RightButton && mouse->button() != Qt::MiddleButton)
            return false;
        if (type != QEvent::MouseButtonRelease)
            return true;
        QMouseEvent press(QEvent::MouseButtonPress, mouse->position(), mouse->scenePosition(), mouse->globalPosition(),
                          mouse->button(), mouse->buttons() | mouse->button(), mouse->modifiers());
        passing = true;
        QCoreApplication::sendEvent(watched, &press);
        passing = false;
        return false;
    }

private:
    bool passing = false;
};

} // namespace

// How the icon lives in the tray. It lives on a StatusNotifier tray once a watcher of those is on the session bus,
// and as Qt's tray icon (an XEmbed one) until then.
struct backend::NativeTrayIcon {
    QPointer<QSystemTrayIcon> xembed;
    QPointer<StatusNotifierItem> item;
    QIcon icon;
    QString tip;
    ClickDecoder clicks;
    ActivateDecoder activations;
};

void backend::NativeTrayIconDeleter::operator()(NativeTrayIcon* icon) const { delete icon; }

namespace {

using IconKey = backend::TrayIconKey;

// The window takes the callback like a posted message: after the activation's own handling. The window's handling
// may change the menu: a StatusNotifier tray is told of that at once.
void activated(const IconKey& key, QSystemTrayIcon::ActivationReason reason)
{
    backend::TrayIcon* tray = backend::findTrayIcon(key);
    if (!tray)
        return;
    backend::NativeTrayIcon& native = *tray->native;
    const std::uint32_t mouseMessage = native.item ? native.activations.message(reason) : native.clicks.message(reason);
    if (mouseMessage == 0 || !tray->callbackMessage)
        return;
    const std::uint32_t callbackMessage = *tray->callbackMessage;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [key, callbackMessage, mouseMessage] {
            if (backend::findTrayIcon(key))
                backend::deliverTrayCallback(key.first, callbackMessage, mouseMessage);
            if (const backend::TrayIcon* handled = backend::findTrayIcon(key); handled && handled->native->item)
                handled->native->item->refreshMenu();
        },
        Qt::QueuedConnection);
}

QString objectName(const IconKey& key) { return QStringLiteral("tray %1 %2").arg(key.first).arg(key.second); }

void useXEmbed(const IconKey& key, backend::NativeTrayIcon& tray)
{
    TrayClickFilter::install();
    // Owned by the application, so it goes before the application does.
    tray.xembed = new QSystemTrayIcon(tray.icon, QCoreApplication::instance());
    tray.xembed->setObjectName(objectName(key));
    tray.xembed->setToolTip(tray.tip);
    QObject::connect(tray.xembed, &QSystemTrayIcon::activated,
                     [key](QSystemTrayIcon::ActivationReason reason) { activated(key, reason); });
    // Shown also without a notification area: the icon joins one that appears later.
    tray.xembed->show();
}

// The menu is the window's, read at each call, so a window that is gone leaves an empty menu.
void useStatusNotifier(const IconKey& key, backend::NativeTrayIcon& tray)
{
    delete tray.xembed;
    const Form* form = Form::fromHandle(key.first);
    tray.item = new StatusNotifierItem(
        form ? QString::fromStdString(form->caption()) : QString(),
        [window = key.first]() -> MenuItem* {
            const Form* owner = Form::fromHandle(window);
            return owner ? owner->menu : nullptr;
        },
        [key](QSystemTrayIcon::ActivationReason reason) { activated(key, reason); }, QCoreApplication::instance());
    tray.item->setObjectName(objectName(key));
    tray.item->setIcon(tray.icon);
    tray.item->setToolTip(tray.tip);
}

// Whether a StatusNotifier watcher is on the session bus. The bus is asked once; from then on a watch of the
// watcher's name keeps the answer, so that the tray calls of the heartbeat never wait for the bus. A watcher that
// appears takes the icons that are not on one yet. The watch is set before the bus is asked, so that no watcher
// slips in between.
bool statusNotifierWatcherPresent()
{
    static QPointer<QDBusServiceWatcher> watch;
    static bool present = false;
    if (watch)
        return present;
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    watch =
        new QDBusServiceWatcher(QStringLiteral("org.kde.StatusNotifierWatcher"), bus,
                                QDBusServiceWatcher::WatchForRegistration | QDBusServiceWatcher::WatchForUnregistration,
                                QCoreApplication::instance());
    QObject::connect(watch, &QDBusServiceWatcher::serviceRegistered, [] {
        present = true;
        for (auto& [key, tray] : backend::trayIcons())
            if (!tray.native->item)
                useStatusNotifier(key, *tray.native);
    });
    QObject::connect(watch, &QDBusServiceWatcher::serviceUnregistered, [] { present = false; });
    present = StatusNotifierItem::watcherPresent();
    return present;
}

// Shows the fields of the icon that the flags name.
void show(backend::NativeTrayIcon& tray, const backend::TrayIcon& icon, std::uint32_t changed)
{
    if (changed & NIF_ICON) {
        tray.icon = qt::iconOf(icon.picture);
        if (tray.xembed)
            tray.xembed->setIcon(tray.icon);
        if (tray.item)
            tray.item->setIcon(tray.icon);
    }
    if (changed & NIF_TIP) {
        tray.tip = QString::fromLocal8Bit(icon.tip.data(), qsizetype(icon.tip.size()));
        if (tray.xembed)
            tray.xembed->setToolTip(tray.tip);
        if (tray.item)
            tray.item->setToolTip(tray.tip);
    }
    // The window's menu may have changed since the record came last.
    if (tray.item)
        tray.item->refreshMenu();
}

} // namespace

bool backend::showTrayIcon(const IconKey& key, TrayIcon& icon)
{
    icon.native.reset(new NativeTrayIcon);
    show(*icon.native, icon, NIF_ICON | NIF_TIP);
    if (statusNotifierWatcherPresent())
        useStatusNotifier(key, *icon.native);
    else
        useXEmbed(key, *icon.native);
    return NotificationAreaAvailable();
}

bool backend::updateTrayIcon(const IconKey&, TrayIcon& icon, std::uint32_t, std::uint32_t changed)
{
    show(*icon.native, icon, changed);
    return NotificationAreaAvailable();
}

bool backend::hideTrayIcon(const IconKey&, TrayIcon& icon)
{
    delete icon.native->xembed;
    delete icon.native->item;
    return true;
}

// Qt settles on its kind of tray icon the first time it looks for a tray: a StatusNotifier watcher is looked for
// first, so that Qt's look happens only where there is none, and Qt's icons stay XEmbed ones.
bool backend::desktopHasNotificationArea()
{
    return statusNotifierWatcherPresent() || QSystemTrayIcon::isSystemTrayAvailable();
}

} // namespace platform
