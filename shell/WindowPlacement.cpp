#include "core/Form1.h"

#include "platform/App.h"

void Form1::ShapeWindow() {}

void Form1::CentreWindow()
{
    setLeft((platform::ScreenWidth() - width()) / 2);
    setTop((platform::ScreenHeight() - height()) / 2);
}
