/*
 * Runs one table through whole games by alternating the engine's driver with answers for seat 1,
 * until the game ends, the hand limit is reached or neither can move. Random rules, bids and cards
 * draw on one generator that carries over from game to game, so what a game draws depends on the
 * games before it.
 */
#include "self_play.h"

#include "engine/bidding.h"
#include "engine/driver.h"
#include "engine/game_start.h"
#include "engine/house_rule_fields.h"
#include "engine/passing.h"

namespace trumbello::sim {

// The initializers lean on the order in which the members are declared: computer_ needs the seed
// of rng_, and the log and the replay need the state inside table_.
SelfPlay::SelfPlay(const SimOptions& options, std::FILE* log)
    : options_(options),
      rng_(options.Seed.value_or(Random::ClockSeed())),
      computer_(options, rng_.Seed()),
      table_{view_, sink_, prompts_, rng_, computer_},
      log_(table_.State, log, options.MaxHands),
      replay_(table_.State, log_) {
    GameState& state = table_.State;
    table_.Log = &log_;
    if (options.Duplicate) table_.Log = &replay_;
    state.Hosting = true;
    // Seat 1 is the host's human seat, so its decisions have to come from AnswerHostPlayer.
    state.Seats[1].Kind = SeatKind::Human;
    for (int seat = 2; seat <= kPlayerSeats; ++seat) state.Seats[seat].Kind = SeatKind::Computer;
}

SelfPlay::Outcome SelfPlay::PlayGame(int game) {
    return PlayGame(game, false);
}

SelfPlay::Outcome SelfPlay::PlayGame(int game, bool replay) {
    if (replay) {
        replay_.Replay();  // under the rules of the game it replays
    } else {
        replay_.Record();
        prompts_.rules = RulesForGame();
    }
    table_.State.Rules = prompts_.rules;
    log_.StartGame(game, rng_.Seed(), options_.Computers, options_.ExpertSearch);
    StartGame(table_, "self-play");
    while (table_.State.RunState == RunState::Running && !log_.Stopped()) {
        // Seat 1 is answered only after a driver pass returns false. If there is nothing to answer
        // either, the loop has to end, as no further pass would be prompted by a new decision.
        if (!DriverPass(table_) && !AnswerHostPlayer()) break;
    }
    if (log_.Stopped()) {
        log_.GameEnded(GameResult::GoesOn);
        table_.State.GameOver = true;  // as a restart ends a running game
        table_.State.RunState = RunState::Stopped;
    }
    return {.Result = log_.Result(), .Hands = log_.Hands(), .TopSeat = TopSeat()};
}

HouseRules SelfPlay::RulesForGame() {
    if (!options_.RandomRules) return options_.Rules;
    HouseRules rules;
    for (const HouseRuleField& field : HouseRuleFields()) {
        const int pick = rng_.Between(0, static_cast<int>(field.Offered.size()) - 1);
        rules.*(field.Member) = field.Offered[static_cast<std::size_t>(pick)];
    }
    return ForcePartnerRules(rules);
}

bool SelfPlay::AnswerHostPlayer() {
    GameState& state = table_.State;
    if (state.ReceivedShown) PressPassButton(table_, {});
    if (state.CurrentSeat != 1 || state.TurnDone) return false;
    if (state.Stage.IsBidding()) {
        AcceptBid(table_, 1, computer_.Bid(table_));
    } else if (state.Stage.IsPassing()) {
        computer_.Pass(table_);
    } else if (state.Stage.InPlay() && state.LocalTurn) {
        // Cleared before the card is played, so that one turn is answered with one card.
        state.LocalTurn = false;
        computer_.PlayCard(table_);
    } else {
        return false;
    }
    return true;
}

int SelfPlay::TopSeat() const {
    int top = 1;
    for (int seat = 2; seat <= kPlayerSeats; ++seat) {
        if (table_.State.Tally[seat].Score > table_.State.Tally[top].Score) top = seat;
    }
    return top;
}

}  // namespace trumbello::sim
