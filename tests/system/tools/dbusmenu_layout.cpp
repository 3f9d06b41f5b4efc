// SPDX-License-Identifier: MIT
// zs_dbusmenu_layout SERVICE PATH: prints the layout of the com.canonical.dbusmenu menu at PATH of SERVICE on the
// session bus, one item a line in the tree's order, indented two spaces a level: "ID KEY=VALUE ...", keys sorted.
// Status 1 if the call fails.
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QStringList>
#include <QVariantMap>

#include <cstdio>

namespace {

void print(const QDBusArgument& item, int level)
{
    int id = 0;
    QVariantMap properties;
    item.beginStructure();
    item >> id >> properties;
    QStringList fields{QString::number(id)};
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        fields << it.key() + QLatin1Char('=') + it.value().toString();
    std::printf("%s%s\n", QString(level * 2, QLatin1Char(' ')).toUtf8().constData(),
                fields.join(QLatin1Char(' ')).toUtf8().constData());
    item.beginArray();
    while (!item.atEnd()) {
        QDBusVariant child;
        item >> child;
        print(child.variant().value<QDBusArgument>(), level + 1);
    }
    item.endArray();
    item.endStructure();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: zs_dbusmenu_layout SERVICE PATH\n");
        return 2;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
                                       QStringLiteral("com.canonical.dbusmenu"), QStringLiteral("GetLayout"));
    call << 0 << -1 << QStringList();
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2) {
        std::fprintf(stderr, "GetLayout failed: %s\n", reply.errorMessage().toLocal8Bit().constData());
        return 1;
    }
    print(reply.arguments().at(1).value<QDBusArgument>(), 0);
    return 0;
}
