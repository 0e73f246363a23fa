/*
 * Collects this machine's usable addresses and picks those to show for a table. ReadLocalAddresses
 * hands the text of the kernel's two routing tables and the filtered interface addresses to
 * PickLocalAddresses, and LocalAddressText takes the IPv4 result from that. Nothing is cached, so
 * each call reads the system afresh.
 */
#include "net/qt/local_address.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkInterface>

#include <optional>
#include <string>
#include <vector>

#include "net/default_route.h"

namespace trumbello {
namespace {

constexpr qint64 kRouteTableLimit = 64 * 1024;

// A file that can't be opened gives an empty table, not an error; a longer one is cut at the
// limit.
std::string RouteTable(const QString& path) {
    QFile routes(path);
    if (!routes.open(QIODevice::ReadOnly)) return {};
    return routes.read(kRouteTableLimit).toStdString();
}

// 2000::/3, the addresses the internet routes.
bool IsGlobalUnicast(const QHostAddress& address) {
    // The mask keeps the top three bits: 2001:: starts with 0x20 and passes, while fe80:: and
    // fd00:: both give 0xE0 and fail.
    return (address.toIPv6Address()[0] & 0xE0U) == 0x20U;
}

// An address whose preferred lifetime ran out is kept only for the
// connections that use it.
bool Deprecated(const QNetworkAddressEntry& entry) {
    // An address with no known lifetime counts as current.
    return entry.isLifetimeKnown() && entry.preferredLifetime().hasExpired();
}

std::optional<InterfaceAddress> Listed(const QString& interface,
                                       const QNetworkAddressEntry& entry) {
    QHostAddress ip = entry.ip();
    InterfaceAddress listed{interface.toStdString(), ip.toString().toStdString()};
    // Linux has this "device" entry only for interfaces backed by a device, so bridges and tunnels
    // usually count as virtual.
    listed.Virtual = !QFileInfo::exists(QStringLiteral("/sys/class/net/%1/device").arg(interface));
    if (ip.protocol() == QAbstractSocket::IPv4Protocol) {
        if (ip.isLoopback() || ip.isLinkLocal()) return std::nullopt;
        return listed;
    }
    // The protocol is tested first, so the IPv6 bytes are examined only for an IPv6 address.
    if (ip.protocol() != QAbstractSocket::IPv6Protocol || !IsGlobalUnicast(ip) ||
        Deprecated(entry)) {
        return std::nullopt;
    }
    // The text is made again after the scope is cleared, so that it carries no "%interface"
    // suffix.
    ip.setScopeId({});
    listed.Text = ip.toString().toStdString();
    listed.Kind = InterfaceAddress::Family::IPv6;
    listed.Temporary = entry.isTemporary();
    return listed;
}

std::vector<InterfaceAddress> InterfaceAddresses() {
    std::vector<InterfaceAddress> addresses;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        if (!interface.flags().testFlag(QNetworkInterface::IsUp)) continue;
        for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
            if (auto listed = Listed(interface.name(), entry)) addresses.push_back(*listed);
        }
    }
    return addresses;
}

}  // namespace

LocalAddresses ReadLocalAddresses() {
    return PickLocalAddresses(
        DefaultRouteInterface(RouteTable(QStringLiteral("/proc/net/route"))),
        DefaultIPv6RouteInterface(RouteTable(QStringLiteral("/proc/net/ipv6_route"))),
        InterfaceAddresses());
}

QString LocalAddressText() {
    const LocalAddresses local = ReadLocalAddresses();
    if (!local.RouteIPv4.empty()) return QString::fromStdString(local.RouteIPv4);
    if (!local.AnyIPv4.empty()) return QString::fromStdString(local.AnyIPv4);
    return QHostAddress(QHostAddress::LocalHost).toString();
}

}  // namespace trumbello
