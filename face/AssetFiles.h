// SPDX-License-Identifier: MIT
#pragma once

#include "face/ColorSchemes.h"
#include "face/ControlTable.h"

#include <QString>
#include <QStringList>

// The relative paths of the asset files, as AssetPath takes them.
namespace AssetFiles {

inline QString front(const QString& skin) { return QStringLiteral("\\front\\") + skin + QStringLiteral(".gif"); }
inline QString back(const QString& skin) { return QStringLiteral("\\back\\") + skin + QStringLiteral(".gif"); }
inline QString buttonReleased(const QString& skin)
{
    return QStringLiteral("\\buttons\\") + skin + QStringLiteral("0.gif");
}
inline QString buttonPressed(const QString& skin)
{
    return QStringLiteral("\\buttons\\") + skin + QStringLiteral("1.gif");
}
inline QString menuIcon(int index)
{
    return QStringLiteral("\\images\\icon") + QString::number(index) + QStringLiteral(".gif");
}

inline const QString screen = QStringLiteral("\\images\\screen.gif");
inline const QString resetReleased = QStringLiteral("\\images\\reset0.gif");
inline const QString resetPressed = QStringLiteral("\\images\\reset1.gif");
inline const QString attentionIcon = QStringLiteral("\\images\\icon7.gif");
inline const QString characterFrame[2] = {QStringLiteral("\\chars\\char0000.gif"),
                                          QStringLiteral("\\chars\\char0001.gif")};
inline const QString iconFrame[2] = {QStringLiteral("\\icons\\char0000.ico"), QStringLiteral("\\icons\\char0001.ico")};

inline const QString beepCue = QStringLiteral("\\sounds\\beep.wav");
inline const QString switchCue = QStringLiteral("\\sounds\\turnsnd.wav");
inline const QString restoreCue = QStringLiteral("\\sounds\\restore.wav");
inline const QString hideCue = QStringLiteral("\\sounds\\hide.wav");
inline const QString turnCue = QStringLiteral("\\sounds\\turn.wav");
inline const QString resetCue = QStringLiteral("\\sounds\\reset.wav");
inline QStringList cues() { return {beepCue, switchCue, restoreCue, hideCue, turnCue, resetCue}; }

// The colour names that the schemes give one kind of picture (&ColorScheme::front, ::back or ::button),
// each once, in the table's order: the pictures of that kind that there are.
inline QStringList skinsOf(const char* ColorScheme::*kind)
{
    QStringList skins;
    for (const ColorScheme& scheme : ColorSchemes)
        if (!skins.contains(QLatin1String(scheme.*kind)))
            skins << QLatin1String(scheme.*kind);
    return skins;
}

// Every file of the seven asset folders.
inline QStringList all()
{
    QStringList files;
    for (const QString& skin : skinsOf(&ColorScheme::front))
        files << front(skin);
    for (const QString& skin : skinsOf(&ColorScheme::back))
        files << back(skin);
    for (const QString& skin : skinsOf(&ColorScheme::button))
        files << buttonReleased(skin) << buttonPressed(skin);
    files << screen << resetReleased << resetPressed;
    for (int index = 0; index < ZorpIconCount; ++index)
        files << menuIcon(index);
    files << attentionIcon << characterFrame[0] << characterFrame[1] << iconFrame[0] << iconFrame[1];
    files << cues();
    return files;
}

} // namespace AssetFiles
