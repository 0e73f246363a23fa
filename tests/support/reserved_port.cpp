/*
 * Holds a TCP port by binding a stream socket and reading back the number the kernel chose. The
 * constructor tries one socket for IPv6 and IPv4 together, then falls back to IPv4 alone; in both
 * attempts a port of 0 means failure. The object owns the socket, and closing it ends the
 * reservation.
 */
#include "support/reserved_port.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace trumbello::testing_support {
namespace {

// Binds `socket`, with address reuse, to a port the kernel picks on every
// address; the port, or 0.
int BoundPort(int socket, sockaddr* address, socklen_t length) {
    const int on = 1;
    // Address reuse must be set before bind to count for it. getsockname then overwrites
    // `address`, whose port was 0, with the real one.
    if (socket < 0 || setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
        bind(socket, address, length) != 0 || getsockname(socket, address, &length) != 0) {
        return 0;
    }
    return address->sa_family == AF_INET6
               ? ntohs(reinterpret_cast<sockaddr_in6*>(address)->sin6_port)
               : ntohs(reinterpret_cast<sockaddr_in*>(address)->sin_port);
}

// IPv6 and IPv4 at once where the machine has IPv6.
int DualStackPort(int socket) {
    const int off = 0;
    if (socket < 0 || setsockopt(socket, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off) != 0) {
        return 0;
    }
    sockaddr_in6 address{};
    address.sin6_family = AF_INET6;
    address.sin6_addr = in6addr_any;
    return BoundPort(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
}

int IPv4Port(int socket) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    return BoundPort(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
}

}  // namespace

ReservedPort::ReservedPort() : socket_(socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    number_ = DualStackPort(socket_);
    if (number_ == 0) {
        // The first socket may be open though its setup failed, so it is closed before its
        // descriptor is replaced.
        if (socket_ >= 0) close(socket_);
        socket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        number_ = IPv4Port(socket_);
    }
    EXPECT_NE(number_, 0) << "no port could be reserved";
}

ReservedPort::~ReservedPort() {
    if (socket_ >= 0) close(socket_);
}

}  // namespace trumbello::testing_support
