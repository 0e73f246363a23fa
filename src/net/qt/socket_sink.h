#pragma once

#include "engine/packet_sink.h"

namespace trumbello {

// The table's one PacketSink: what the host sends goes to its client sockets,
// what a client sends goes to its host. Until both are routed, nothing is sent.
class SocketSink : public PacketSink {
  public:
    void Route(PacketSink& host, PacketSink& client) {
        host_ = &host;
        client_ = &client;
    }

    void SendToConnection(int connection, std::string_view text) override {
        if (host_ != nullptr) host_->SendToConnection(connection, text);
    }
    void CloseConnection(int connection) override {
        if (host_ != nullptr) host_->CloseConnection(connection);
    }
    void SendToHost(std::string_view text) override {
        if (client_ != nullptr) client_->SendToHost(text);
    }

  private:
    PacketSink* host_ = nullptr;
    PacketSink* client_ = nullptr;
};

}  // namespace trumbello
