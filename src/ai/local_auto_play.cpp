/*
 * Decides for the local seat on a scratch copy of the table, then repeats the decision on the real
 * one. Each of the bid, pass and play helpers runs the computer player on the copy, reads the
 * result from the returned text or the copied state, and hands it to the routine for local input.
 * AutoPlayLocalSeat picks the helper from the stage and the turn flags.
 */
#include "ai/local_auto_play.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/bidding.h"
#include "engine/passing.h"
#include "engine/table.h"
#include "engine/trick_play.h"

namespace trumbello {
namespace {

class NoPrompts : public Prompts {
  public:
    bool AskYesNo(std::string_view, int) override { return true; }
};

// A copy of the table that shows, sends and asks nothing.
struct Scratch {
    explicit Scratch(const Table& real)
        : rng(real.Rng.Seed()), table(view, sink, prompts, rng, real.Computer) {
        table.State = real.State;
    }
    // These four must stay declared before the table, since members are initialised in declaration
    // order and the table is constructed from them.
    TableView view;
    PacketSink sink;
    NoPrompts prompts;
    Random rng;
    Table table;
};

constexpr std::array<std::pair<std::string_view, BidButton>, 6> kBidButtons{{
    {"Blind Nil", BidButton::BlindNil},
    {"Blind Moon", BidButton::BlindMoon},
    {"Blind 6", BidButton::Blind6},
    {"Blind 5", BidButton::Blind5},
    {"NIL", BidButton::Nil},
    {"TEN for 200", BidButton::TenFor200},
}};

bool Bid(Table& table) {
    Scratch scratch(table);
    const std::string bid = table.Computer.Bid(scratch.table);
    // Texts found in the list have a button of their own; anything else is entered through the
    // plain Bid button as a number.
    const auto button = std::find_if(kBidButtons.begin(), kBidButtons.end(),
                                     [&](const auto& entry) { return entry.first == bid; });
    if (button != kBidButtons.end()) return LocalBid(table, button->second, "");
    if (LocalBid(table, BidButton::Bid, bid)) return true;
    // A bid the panel refuses (below the team's minimum): the least it takes.
    return LocalBid(table, BidButton::Bid, std::to_string(std::max(table.State.NeededBid, 1)));
}

bool Pass(Table& table) {
    const GameState& state = table.State;
    Scratch scratch(table);
    table.Computer.Pass(scratch.table);
    // In the copy, the chosen cards end up as the partner's received cards, counted from index 1.
    // They are looked up in the real hand, which the computer's pass has not touched, and a card
    // not found there is left out.
    const auto& passed = scratch.table.State.ReceivedCards[state.Partner(state.MySeat)];
    const HandArray& hand = state.Hands[state.MySeat];
    std::vector<int> slots;
    for (int k = 1; k <= state.Rules.PassCount; ++k) {
        const auto held = std::find(hand.begin(), hand.end(), passed[static_cast<std::size_t>(k)]);
        if (held != hand.end()) slots.push_back(static_cast<int>(held - hand.begin()));
    }
    std::sort(slots.begin(), slots.end());
    PressPassButton(table, slots);
    return true;
}

bool Play(Table& table) {
    const GameState& state = table.State;
    Scratch scratch(table);
    table.Computer.PlayCard(scratch.table);
    const Card card = scratch.table.State.TrickCards[static_cast<std::size_t>(state.MySeat)];
    const HandArray& hand = state.Hands[state.MySeat];
    const auto held = std::find(hand.begin(), hand.end(), card);
    // The test for a card above 0 matters because empty slots hold 0 or -1, so a search for "no
    // card" could match one of them. If the choice is missing or refused, the first legal card is
    // played instead.
    if (card > 0 && held != hand.end() &&
        PlayLocalCard(table, static_cast<int>(held - hand.begin())))
        return true;
    PlayFirstLegalCard(table);
    return true;
}

bool LocalSeatActs(const GameState& state) {
    return state.CurrentSeat == state.MySeat && state.MySeat >= 1 && state.MySeat <= kPlayerSeats;
}

// The host's own seat is to bid and has not.
bool LocalBidOpen(const Table& table) {
    const GameState& state = table.State;
    return state.Hosting && state.RunState == RunState::Running && state.Stage == -1 &&
           LocalSeatActs(state) && !state.TurnDone && state.Tally[state.MySeat].Bid.empty();
}

}  // namespace

bool AutoPlayLocalSeat(Table& table) {
    GameState& state = table.State;
    // Cards received are acknowledged before any other decision is considered; the empty list
    // means that no slot is chosen. After that, stage -1 is bidding, -2 passing, and 0 or above
    // card play.
    if (state.ReceivedShown) {
        PressPassButton(table, {});
        return true;
    }
    if (LocalBidOpen(table)) return Bid(table);
    if (state.Hosting && state.RunState == RunState::Running && state.Stage == -2 &&
        LocalSeatActs(state) && !state.TurnDone) {
        return Pass(table);
    }
    if (state.LocalTurn && state.Stage >= 0) return Play(table);
    return false;
}

}  // namespace trumbello
