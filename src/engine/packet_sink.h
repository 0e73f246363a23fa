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
    // True for a sink that drops every text whatever the seats say: the engine
    // then builds no packet at all.
    virtual bool Discards() const { return false; }
};

// The sink of a table that nobody can join (self-play, benchmarks).
class DiscardingSink final : public PacketSink {
  public:
    bool Discards() const override { return true; }
};

}  // namespace trumbello
