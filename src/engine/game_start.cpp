/*
 * Takes a hosted table from the start button to the first deal. StartGame settles who sits in
 * seats 2 to 4, then the rules, then resets the state and tells the clients their seats, rules and
 * names before StartHand deals. The order matters: unnamed newcomers leave their seats before
 * computers fill them, and SendNames stays silent until BeginFirstHand has set GameStarted. The
 * senders take a target, where 0 means every human and any other number one connection, so the
 * same packets can also go to a single person.
 */
#include "engine/game_start.h"

#include <algorithm>
#include <string>

#include "engine/bid_display.h"
#include "engine/driver.h"
#include "engine/packets.h"
#include "engine/select_players.h"
#include "engine/start_info_rules.h"
#include "engine/table.h"
#include "engine/user_text.h"
#include "protocol/table_messages.h"

namespace trumbello {
namespace {

// Whether a packet for `target` (a connection, or 0 for every human) reaches anybody.
bool Reaches(const Table& table, int target) {
    return target != 0 || AnyoneHears(table);
}

void SendTo(Table& table, int target, const GamePacket& packet) {
    if (target == 0) {
        BroadcastToHumans(table, packet);
    } else {
        SendToConnection(table, target, packet);
    }
}

bool ConfirmRestart(Table& table) {
    if (!table.Ask.AskYesNo(
            USER_TEXT("Prompts",
                      "Re-starting will end this game, are you sure you want to do this?"),
            0)) {
        return false;
    }
    GameState& state = table.State;
    // The running game is taken apart only after a yes. GameOver is set so that BeginFirstHand
    // clears the old scores and histories through NewGameReset.
    state.RunState = RunState::Stopped;
    state.GameStarted = false;
    state.GameOver = true;
    state.Stage = HandStage::Bidding();
    state.CurrentSeat = 1;
    state.TrickLeader = 1;
    return true;
}

void AnnounceStart(Table& table, std::string_view nickname) {
    const std::string line = "*** " + std::string(nickname) +
                             " has selected to start the game.  The players and options are now "
                             "being selected.";
    table.View.ShowChatLine(line);
    if (!AnyoneHears(table)) return;
    BroadcastToHumans(table, protocol::Encode(protocol::ChatLine{line}));
}

// A newcomer that has not named itself when the game starts watches it (or,
// with every spectator seat taken, is let go): its player seat goes to a
// computer player.
void MoveUnnamedNewcomers(Table& table) {
    auto& seats = table.State.Seats;
    for (int seat = 2; seat <= kPlayerSeats; ++seat) {
        if (!IsReservedSeat(seats[seat])) continue;
        // The search starts at index 5, the first spectator seat, and takes the lowest free one.
        const auto free = std::find_if(seats.begin() + kPlayerSeats + 1, seats.end(), IsFreeSeat);
        if (free != seats.end()) {
            *free = seats[seat];
        } else {
            // The connection has to be closed before the seat is cleared below, as the seat holds
            // its number.
            table.Sink.CloseConnection(seats[seat].Connection);
        }
        // An empty seat is neither human nor named, so SeatComputers then gives it a computer
        // player and a drawn name.
        seats[seat] = SeatInfo{};
    }
}

void SeatComputers(Table& table) {
    for (int seat = 2; seat <= kPlayerSeats; ++seat) {
        SeatInfo& info = table.State.Seats[seat];
        if (!IsHuman(info)) info.Kind = SeatKind::Computer;
        // A seat that already has a name keeps it, so a computer player stays the same from one
        // game to the next.
        if (info.Name.empty()) info.Name = table.Names.Draw(table.Rng);
    }
}

// The host picks who plays when other people sit at the table.
void SelectPlayers(Table& table) {
    if (!OthersJoined(table.State)) return;
    const SelectPlayersChoice choice =
        table.Ask.SelectPlayers(SelectCandidates(table.State), table.State.Seats[1].Name);
    ApplySelectPlayers(table, choice);
}

void BeginFirstHand(Table& table) {
    GameState& state = table.State;
    state.GameStarted = true;
    // GameOver still tells here whether an earlier game left anything to clear, so it is reset
    // only afterwards. HandStarter is also set after this call, which puts it to 0.
    if (state.GameOver) NewGameReset(table);
    ResetHand(table);
    state.GameOver = false;
    state.HandStarter = 1;
    state.RunState = RunState::Running;
    // Undoes the TurnDone that ResetHand set, so no turn is due while the seats, rules and names
    // are still being sent. StartHand sets it again.
    state.TurnDone = false;
    state.CurrentSeat = 1;
    state.Stage = HandStage::Bidding();
}

void TellSeats(Table& table) {
    for (int seat = 2; seat <= kMaxSeats; ++seat) {
        if (!SeatHears(table, seat)) continue;
        SendToHumanSeat(table, seat, protocol::Encode(protocol::YouAre{seat}));
    }
}

}  // namespace

bool StartGame(Table& table, std::string_view nickname) {
    GameState& state = table.State;
    // A refused restart returns before anything has changed, and the running game goes on.
    if (state.GameUnderWay() && !ConfirmRestart(table)) return false;
    table.View.SetStartCaption(USER_TEXT("Table", "Re-Start"));
    AnnounceStart(table, nickname);
    MoveUnnamedNewcomers(table);
    SeatComputers(table);
    SelectPlayers(table);
    // The chosen rules pass through ForcePartnerRules before they are stored, so SendStartInfo
    // sends the rules in their final form.
    state.Rules = ForcePartnerRules(table.Ask.ChooseHouseRules(state.Rules));
    table.View.ShowTableForGame();
    BeginFirstHand(table);
    TellSeats(table);
    PrepareTableForGame(table);
    SendStartInfo(table, 0);
    SendNames(table);
    StartHand(table);
    return true;
}

// Seats, house rules, GameStarted and GameOver are left alone; the caller sets the flags.
// HandStarter becomes 0, which is no seat, so a starter must be chosen before the next hand.
void NewGameReset(Table& table) {
    GameState& state = table.State;
    for (SeatTally& tally : state.Tally) tally = SeatTally{};
    for (auto& received : state.ReceivedCards) received.fill(kNoCard);
    state.TrickCards.fill(kGoneCard);
    state.HandPoints.fill(0);
    state.PartnershipHistory.clear();
    state.IndividualHistory.clear();
    state.Hand = HandRecord{};
    state.PastHands.clear();
    state.ScoreLine.clear();
    state.Stage = HandStage::Bidding();
    state.CurrentSeat = state.TrickLeader = 1;
    state.HandStarter = 0;
    state.NeededBid = 0;
    state.SpadesBroken = false;
    state.FirstTrick = false;
    state.DealPointer = 0;
    table.Names.FreeAll();
    table.View.NewGameReset();
}

void SendStartInfo(Table& table, int target) {
    if (!Reaches(table, target)) return;
    SendTo(table, target, protocol::Encode(StartInfoOf(table.State.Rules)));
}

void SendPlayerKinds(Table& table, int target) {
    if (!Reaches(table, target)) return;
    protocol::PlayerKinds kinds;
    for (int seat = 1; seat <= kPlayerSeats; ++seat)
        kinds.Kinds[static_cast<std::size_t>(seat - 1)] =
            SeatKindText(table.State.Seats[seat].Kind);
    SendTo(table, target, protocol::Encode(kinds));
}

void SendNames(Table& table) {
    const GameState& state = table.State;
    // Before the first start the seats may still be open, so neither the view nor the clients are
    // given names or kinds.
    if (!state.GameStarted) return;
    SendPlayerKinds(table, 0);
    for (int seat = 1; seat <= kPlayerSeats; ++seat) {
        table.View.ShowPlayerKind(seat, state.Seats[seat].Kind);
        table.View.ShowSeatName(seat, state.Seats[seat].Name);
    }
    SendSeatNames(table, 0);
}

void SendSeatNames(Table& table, int target) {
    if (!Reaches(table, target)) return;
    protocol::SeatNames names;
    for (int seat = 1; seat <= kPlayerSeats; ++seat)
        names.Names[static_cast<std::size_t>(seat - 1)] = table.State.Seats[seat].Name;
    SendTo(table, target, protocol::Encode(names));
}

}  // namespace trumbello
