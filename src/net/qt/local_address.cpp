/*
 * Works out the address text to show others, trying sources from best to worst. The kernel's route
 * table names the interface to prefer; if any step of that lookup fails, its empty result sends
 * LocalAddressText on to a scan of the machine's addresses, and finally to loopback. Nothing is
 * cached, so each call sees the network as it is then.
 */
#include "net/qt/local_address.h"

#include <QFile>
#include <QHostAddress>
#include <QNetworkInterface>

#include <optional>

#include "net/default_route.h"

namespace trumbello {
namespace {

constexpr qint64 kRouteTableLimit = 64 * 1024;

bool Usable(const QHostAddress& address) {
    return address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback() &&
           !address.isLinkLocal();
}

std::optional<QHostAddress> FirstUsable(const QList<QHostAddress>& addresses) {
    for (const QHostAddress& address : addresses) {
        if (Usable(address)) return address;
    }
    return std::nullopt;
}

// The IPv4 address of the interface that carries the default route.
std::optional<QHostAddress> DefaultRouteAddress() {
    QFile routes(QStringLiteral("/proc/net/route"));
    if (!routes.open(QIODevice::ReadOnly)) return std::nullopt;
    const auto name = DefaultRouteInterface(routes.read(kRouteTableLimit).toStdString());
    if (!name) return std::nullopt;
    // An interface that has vanished since the table was read comes back invalid with no entries,
    // so FirstUsable yields nothing and the caller falls back.
    const QNetworkInterface carrier =
        QNetworkInterface::interfaceFromName(QString::fromStdString(*name));
    QList<QHostAddress> addresses;
    for (const QNetworkAddressEntry& entry : carrier.addressEntries()) addresses << entry.ip();
    return FirstUsable(addresses);
}

}  // namespace

QString LocalAddressText() {
    if (const auto address = DefaultRouteAddress()) return address->toString();
    if (const auto address = FirstUsable(QNetworkInterface::allAddresses()))
        return address->toString();
    return QHostAddress(QHostAddress::LocalHost).toString();
}

}  // namespace trumbello
