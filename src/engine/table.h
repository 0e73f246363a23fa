#pragma once

#include "engine/clock.h"
#include "engine/computer_names.h"
#include "engine/computer_player.h"
#include "engine/game_log.h"
#include "engine/game_state.h"
#include "engine/packet_sink.h"
#include "engine/prompts.h"
#include "engine/random.h"
#include "engine/serial_work.h"
#include "engine/table_view.h"

namespace trumbello {

// One running table: the game state, the packet being built, and the seams
// through which the engine shows, sends, asks, draws and lets computers act.
struct Table {
    Table(TableView& view, PacketSink& sink, Prompts& ask, Random& rng, ComputerPlayer& computer)
        : View(view), Sink(sink), Ask(ask), Rng(rng), Computer(computer) {}

    GameState State;
    TableView& View;
    PacketSink& Sink;
    Prompts& Ask;
    Random& Rng;
    ComputerPlayer& Computer;
    int VerifyBids = 0;      // the player's preference: confirm each bid
    GameLog* Log = nullptr;  // a recorder of the game, when a tool wants one
    const Clock* Time = &SteadyClock();
    ComputerNames Names;
    SerialWork Work;  // what the event loop hands the table, one piece at a time
};

}  // namespace trumbello
