#include "net/qt/local_address.h"

#include <QHostAddress>
#include <QNetworkInterface>

namespace trumbello {

QString LocalAddressText() {
    const QList<QHostAddress> addresses = QNetworkInterface::allAddresses();
    for (const QHostAddress& address : addresses) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback()) {
            return address.toString();
        }
    }
    return QHostAddress(QHostAddress::LocalHost).toString();
}

}  // namespace trumbello
