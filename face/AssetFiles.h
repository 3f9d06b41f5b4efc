#pragma once

#include <QString>

// The relative paths of the asset files, as AssetPath takes them.
namespace AssetFiles {

inline QString front(const QString& skin) { return QStringLiteral("\\front\\") + skin + QStringLiteral(".gif"); }
inline QString back(const QString& skin) { return QStringLiteral("\\back\\") + skin + QStringLiteral(".gif"); }
inline QString buttonReleased(const QString& skin) { return QStringLiteral("\\buttons\\") + skin + QStringLiteral("0.gif"); }
inline QString buttonPressed(const QString& skin) { return QStringLiteral("\\buttons\\") + skin + QStringLiteral("1.gif"); }
inline QString menuIcon(int index) { return QStringLiteral("\\images\\icon") + QString::number(index) + QStringLiteral(".gif"); }

inline const QString screen = QStringLiteral("\\images\\screen.gif");
inline const QString resetReleased = QStringLiteral("\\images\\reset0.gif");
inline const QString resetPressed = QStringLiteral("\\images\\reset1.gif");
inline const QString attentionIcon = QStringLiteral("\\images\\icon7.gif");
inline const QString characterFrame[2] = {QStringLiteral("\\chars\\char0000.gif"), QStringLiteral("\\chars\\char0001.gif")};
inline const QString iconFrame[2] = {QStringLiteral("\\icons\\char0000.ico"), QStringLiteral("\\icons\\char0001.ico")};

inline const QString beepCue = QStringLiteral("\\sounds\\beep.wav");
inline const QString switchCue = QStringLiteral("\\sounds\\turnsnd.wav");
inline const QString restoreCue = QStringLiteral("\\sounds\\restore.wav");
inline const QString hideCue = QStringLiteral("\\sounds\\hide.wav");
inline const QString turnCue = QStringLiteral("\\sounds\\turn.wav");
inline const QString resetCue = QStringLiteral("\\sounds\\reset.wav");

} // namespace AssetFiles
