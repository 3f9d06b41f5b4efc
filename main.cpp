#include "core/Form1.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The device lives in the tray: closing the last window does not end it.
    QApplication::setQuitOnLastWindowClosed(false);

    Form1 device;
    device.Form_Load();
    return QApplication::exec();
}
