#pragma once

#include <cstdlib>
#include <string_view>

#include "engine/clock.h"
#include "lobby/irc_lines.h"
#include "lobby/lobby_protocol.h"

namespace trumbello::fuzzing {

// The lobby's output with nothing shown: each line it would send is made into
// the line that goes on the wire, which must be one IRC line of at most 512
// bytes whatever the server sent.
class CheckedLobbyOutput : public LobbyOutput {
  public:
    void Send(std::string_view line) override {
        const std::string out = OutgoingLine(line);
        const std::string_view body = std::string_view(out).substr(0, out.size() - 2);
        if (out.size() > kMostLineBytes + 2 || !out.ends_with("\r\n") ||
            body.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) {
            std::abort();
        }
        ++sent;
    }
    void Log(std::string_view) override {}
    void Notice(std::string_view) override {}
    void TableNotice(std::string_view) override {}
    void SetCaption(std::string_view) override {}
    void SetStatus(std::string_view) override {}
    void ListsChanged() override {}
    void LoggedInAs(std::string_view) override {}
    void SeenAt(std::string_view) override {}
    void Refused(std::string_view) override { refused = true; }

    int sent = 0;
    bool refused = false;
};

struct SetClock : Clock {
    double Seconds() const override { return now; }
    double now = 1000;
};

}  // namespace trumbello::fuzzing
