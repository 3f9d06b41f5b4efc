#include "core/Form1.h"

#include "face/ColorSchemes.h"
#include "face/ControlTable.h"
#include "face/StoredImages.h"
#include "shell/MenuTree.h"

#include <QColor>

#include <stdexcept>

using platform::PictureControl;

Form1::Form1()
    : Form(QStringLiteral("Zorplet 2"), Form1Width, Form1Height,
           QColor(Form1BackColor[0], Form1BackColor[1], Form1BackColor[2]))
    , controlsAdded(addControls())
    , menuBuilt(buildMenu())
    , ResetButton(control("ResetButton"))
    , BackView(control("BackView"))
    , ButtonC(control("ButtonC"))
    , ButtonB(control("ButtonB"))
    , ButtonA(control("ButtonA"))
    , FrontView(control("FrontView"))
    , AttendIcon(control("AttendIcon"))
    , ZorpChar(control("ZorpChar"))
    , ZorpScr(control("ZorpScr"))
    , Timer1(QStringLiteral("Timer1"))
    , mPopup(menuItem("mPopup"))
    , mPopupStatus(menuItem("mPopupStatus"))
    , mPopupOnTop(menuItem("mPopupOnTop"))
    , mPopupSound(menuItem("mPopupSound"))
    , mPopupSide(menuItem("mPopupSide"))
    , mPopupColor(menuItem("mPopupColor"))
    , mPopupAbout(menuItem("mPopupAbout"))
    , mPopupClose(menuItem("mPopupClose"))
{
    for (int i = 0; i < 7; ++i)
        zorpIcons[i] = &control("ZorpIcon", i);
    for (int i = 0; i < 2; ++i) {
        tempChars[i] = &control("TempChar", i);
        tempIcons[i] = &control("TempIcon", i);
    }
    for (int i = 0; i < 6; ++i)
        colorItems[i] = &menuItem(ColorSchemes[i].item);

    setIcon(DesignIcon());
    routeButtonEvents();
    routeFaceEvents();
    routeColorItems();
    routeDragEvents();
    mPopupOnTop.Click = [this] { mPopupOnTop_Click(); };
    connectTrayAndMenu();
    mPopupAbout.Click = [this] { mPopupAbout_Click(); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
    Unload = [this] { Form_Unload(); };
}

Form1::~Form1() = default;

bool Form1::addControls()
{
    for (const ControlDesign& design : Form1Controls) {
        PictureControl& added = addControl(QString::fromLatin1(design.name), design.index, design.left, design.top,
                                           design.width, design.height);
        added.setVisible(design.visibleAtStart);
        if (design.pointer == Pointer::Hand)
            added.setCursor(HandCursor());
        else if (design.pointer == Pointer::Pen)
            added.setCursor(PenCursor());
    }
    return true;
}

bool Form1::buildMenu()
{
    std::vector<platform::MenuItem*> parents;
    auto add = [&](int level, const char* name, const char* caption, bool checked) {
        auto item = std::make_unique<platform::MenuItem>(QString::fromLatin1(name), QString::fromLatin1(caption));
        item->setChecked(platform::toBoolean(checked));
        parents.resize(level);
        if (level > 0)
            parents[level - 1]->items.push_back(item.get());
        parents.push_back(item.get());
        menuItems.push_back(std::move(item));
    };
    for (const MenuDesign& design : PopupMenuTree) {
        add(design.level, design.name, design.caption, design.checkedAtStart);
        if (QLatin1String(design.name) == QLatin1String("mPopupColor"))
            for (const ColorScheme& scheme : ColorSchemes)
                add(design.level + 1, scheme.item, scheme.caption, scheme.checkedAtStart);
    }
    menuItems.front()->visible = false;
    return true;
}

PictureControl& Form1::control(const char* name, int index) const
{
    for (const auto& each : controls())
        if (each->index() == index && each->name() == QLatin1String(name))
            return *each;
    throw std::logic_error(std::string("no control ") + name);
}

platform::MenuItem& Form1::menuItem(const char* name) const
{
    for (const auto& each : menuItems)
        if (each->name == QLatin1String(name))
            return *each;
    throw std::logic_error(std::string("no menu item ") + name);
}
