#pragma once

#include <string_view>

namespace trumbello {

// Where the host's and the client's wire texts go. The network layer sends on
// sockets; a headless table drops them; tests record them.
class PacketSink {
  public:
    virtual ~PacketSink() = default;
    virtual void SendToConnection(int /*connection*/, std::string_view /*text*/) {}
    virtual void SendToHost(std::string_view /*text*/) {}
    // The host ends a connection after a refusal or a refused join: what was
    // sent to it goes out first.
    virtual void CloseConnection(int /*connection*/) {}
};

}  // namespace trumbello
