#pragma once

#include <string>
#include <string_view>

#include "ai/spades_computer.h"
#include "engine/table.h"

namespace trumbello::fuzzing {

// Sends nowhere, keeping only the count (the answers are not judged), but lets
// every packet be built: unlike the engine's DiscardingSink, which skips that work.
class CountingSink : public PacketSink {
  public:
    void SendToConnection(int, std::string_view text) override { sent += text.size(); }
    void SendToHost(std::string_view text) override { sent += text.size(); }
    std::size_t sent = 0;
};

// Says yes, and seats the people who joined in the order they came.
class YesPrompts : public Prompts {
  public:
    explicit YesPrompts(const GameState& state) : state_(state) {}
    bool AskYesNo(std::string_view, int) override { return true; }
    SelectPlayersChoice SelectPlayers(const std::vector<std::string>&, std::string_view) override;

  private:
    const GameState& state_;
};

// A table with the classic computer players and no window. A copy goes on
// from the same game (state, packet being built, random draws to come) with
// seams of its own, so a game set up once can be handed to every input.
struct FuzzTable {
    explicit FuzzTable(unsigned seed);
    FuzzTable(const FuzzTable& other);
    FuzzTable& operator=(const FuzzTable&) = delete;

    TableView view;
    CountingSink sink;
    YesPrompts prompts;
    Random rng;
    SpadesComputer computer;
    Table table;
};

// The host's table in the middle of a game with partners and passing: three
// people joined on connections 2, 3 and 4 and sit in seats 2..4, a spectator
// watches from seat 5 on connection 5, and the game has run until one of the
// people is to act.
struct HostInGame : FuzzTable {
    HostInGame();
    // Runs the game driver (and the host's own seat) until nothing is left to
    // do without a client's decision, or a bounded number of passes.
    void Settle();
};

// A client seated in seat 2 on connection 2 of a host at 10.0.0.1.
struct SeatedClient : FuzzTable {
    SeatedClient();
};

// The "MYSTATUS" a client on `connection` in `seat` would send.
std::string StatusPacket(int seat, int connection, std::string_view address, std::string_view name);

}  // namespace trumbello::fuzzing
