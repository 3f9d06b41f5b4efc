// SPDX-License-Identifier: MIT
// Something other than a picture file in a picture's place (a FIFO, a device, an endless or a huge file) ends the
// program like any broken picture, at once: at start, at a press and at a change of colour scheme.
#include "ChildEnd.h"
#include "DeviceFixture.h"
#include "UserEvents.h"

#include <QFile>
#include <QtTest>

#include <sys/stat.h>

namespace {

enum class Moment { Start, Press, ColourChange };

// Puts the hostile kind of file at path; false if it could not be made.
bool makeHostile(const QString& kind, const QString& path)
{
    if (!QFile::remove(path))
        return false;
    const QByteArray name = QFile::encodeName(path);
    if (kind == "fifo")
        return ::mkfifo(name.constData(), 0600) == 0;
    if (kind == "endless device")
        return QFile::link(QStringLiteral("/dev/zero"), path);
    if (kind == "silent device")
        return QFile::link(QStringLiteral("/dev/ptmx"), path);
    if (kind == "huge sparse file") {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("GIF89a") == 6 && file.resize(qint64(64) << 30);
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(Moment)

class HostilePicturesTest : public QObject {
    Q_OBJECT

private slots:
    void endsLikeABrokenPicture_data();
    void endsLikeABrokenPicture();
};

void HostilePicturesTest::endsLikeABrokenPicture_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Moment>("moment");
    QTest::addColumn<QString>("file");
    const struct {
        const char* name;
        Moment moment;
        const char* file;
    } moments[] = {{"at start", Moment::Start, "front/red.gif"},
                   {"at a press", Moment::Press, "buttons/yellow1.gif"},
                   {"at a colour change", Moment::ColourChange, "front/navyblue.gif"}};
    // The silent device opens and then never gives a byte nor an end.
    for (const char* kind : {"fifo", "endless device", "silent device", "huge sparse file"})
        for (const auto& moment : moments)
            QTest::addRow("%s %s", kind, moment.name) << kind << moment.moment << moment.file;
}

void HostilePicturesTest::endsLikeABrokenPicture()
{
    QFETCH(QString, kind);
    QFETCH(Moment, moment);
    QFETCH(QString, file);

    DeviceFixture fixture;
    const QString path = fixture.path(file);
    QVERIFY(makeHostile(kind, path));
    if (moment != Moment::Start)
        fixture.start();

    const ChildEnd end = runInChild([&] {
        if (moment == Moment::Start)
            fixture.start();
        else if (moment == Moment::Press)
            UserEvents(fixture.device->window()).keyDown(Qt::Key_Left);
        else
            fixture.device->mColor(3).Click();
    });
    QVERIFY2(end.exitedWith(1), qPrintable(end.describe()));
    QVERIFY2(end.errors.contains(QStringLiteral(": Cannot load the picture \"%1\": ").arg(path)),
             qPrintable(end.errors));
}

QTEST_MAIN(HostilePicturesTest)
#include "tst_hostile_pictures.moc"
