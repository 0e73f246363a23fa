/*
 * Takes the decision open for the table's own seat, with the table's computer player choosing. The
 * choice is worked out on a throwaway copy of the table, then matched to the bids offered or the
 * cards held at the real one, and only then submitted there. Submitting changes the real state, so
 * success in passing and in the fallback card play is read from that state afterwards. A separate
 * query names the open decision without taking it.
 */
#include "ai/auto_play.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/bid_options.h"
#include "engine/bid_text.h"
#include "engine/bidding.h"
#include "engine/open_decisions.h"
#include "engine/passing.h"
#include "engine/table.h"
#include "engine/trick_play.h"

namespace trumbello {
namespace {

class NoQuestions : public Prompts {
  public:
    bool AskYesNo(std::string_view, int) override { return false; }
};

// A copy of the table on which the computer player commits its choice (the
// computer's card play and pass record themselves): the real table is left
// as it was and nothing is shown, sent or asked.
class Rehearsal {
  public:
    explicit Rehearsal(const Table& real)
        : rng_(real.Rng.Seed()), table_(view_, sink_, questions_, rng_, real.Computer) {
        table_.State = real.State;
        // These overrides must follow the copy of State, which would overwrite them.
        table_.State.Hosting = false;
        table_.State.Client.Phase = ClientState::Idle;
    }
    Table& Stage() { return table_; }

  private:
    // Members are built in declaration order, so the four that table_ is constructed from have to
    // stay above it.
    TableView view_;
    PacketSink sink_;
    NoQuestions questions_;
    Random rng_;
    Table table_;
};

struct ButtonBid {
    std::string_view Bid;
    BidButton Button;
};

// Matched by exact, case-sensitive text; a bid not listed here, such as a plain number, goes with
// the ordinary Bid button.
constexpr std::array<ButtonBid, 6> kButtonBids{{{"Blind Nil", BidButton::BlindNil},
                                                {"Blind Moon", BidButton::BlindMoon},
                                                {"Blind 6", BidButton::Blind6},
                                                {"Blind 5", BidButton::Blind5},
                                                {"NIL", BidButton::Nil},
                                                {"TEN for 200", BidButton::TenFor200}}};

BidButton ButtonFor(std::string_view bid) {
    for (const ButtonBid& entry : kButtonBids) {
        if (entry.Bid == bid) return entry.Button;
    }
    return BidButton::Bid;
}

// The computer's bid if the panel offers it, else the offered number nearest
// to it (the higher of two as near), else the first bid offered.
std::string OfferedBid(const std::vector<std::string>& offered, const std::string& wanted) {
    if (std::find(offered.begin(), offered.end(), wanted) != offered.end()) return wanted;
    const int target = LeadingNumber(wanted);
    std::string best = offered.front();
    // -1 means no numeric bid has been seen yet, so the first one replaces the front entry
    // whatever its distance. The list must not be empty, which Bid checks before calling.
    int bestDistance = -1;
    for (const std::string& bid : offered) {
        if (!IsNumericBid(bid)) continue;
        const int distance = std::abs(LeadingNumber(bid) - target);
        // With "3" and "5" offered and 4 wanted, both are 1 away and the later "5" replaces "3".
        // The tie goes to the higher bid only because of <= and numbers listed in rising order.
        if (bestDistance < 0 || distance <= bestDistance) {
            best = bid;
            bestDistance = distance;
        }
    }
    return best;
}

// The bids a press of the open panel would send.
std::vector<std::string> AcceptedBids(const GameState& state) {
    const BidOptions options = BidOptionsOfTurn(state);
    std::vector<std::string> accepted;
    for (const std::string& bid : options.Offered()) {
        if (options.Accepts(ButtonFor(bid), bid)) accepted.push_back(bid);
    }
    return accepted;
}

bool Bid(Table& table) {
    const std::vector<std::string> accepted = AcceptedBids(table.State);
    if (accepted.empty()) return false;
    Rehearsal rehearsal(table);
    const std::string bid = OfferedBid(accepted, table.Computer.Bid(rehearsal.Stage()));
    return SubmitLocalBid(table, ButtonFor(bid), bid);
}

bool Pass(Table& table) {
    const GameState& state = table.State;
    Rehearsal rehearsal(table);
    table.Computer.Pass(rehearsal.Stage());
    // The computer's pass lands in the partner's received cards on the copy, counted from index 1.
    // The reference points into the rehearsal, which must outlive it.
    const auto& given = rehearsal.Stage().State.ReceivedCards[state.Partner(state.MySeat)];
    const HandArray& hand = state.Hands[state.MySeat];
    std::vector<int> slots;
    for (int k = 1; k <= state.Rules.PassCount && k < static_cast<int>(given.size()); ++k) {
        const auto found = std::find(hand.begin(), hand.end(), given[static_cast<std::size_t>(k)]);
        if (found != hand.end()) slots.push_back(static_cast<int>(found - hand.begin()));
    }
    // Slots are found in the order the cards were given: cards at hand indexes 9 and 4 become 4,
    // 9.
    std::sort(slots.begin(), slots.end());
    PressPassButton(table, slots);
    return !PassOpen(state);
}

bool Play(Table& table) {
    const GameState& state = table.State;
    Rehearsal rehearsal(table);
    table.Computer.PlayCard(rehearsal.Stage());
    const Card card = rehearsal.Stage().State.TrickCards[static_cast<std::size_t>(state.MySeat)];
    const HandArray& hand = state.Hands[state.MySeat];
    const auto found = std::find(hand.begin(), hand.end(), card);
    // A card of 0 or less means none was chosen, and must not be looked up as if it were held.
    if (card > 0 && found != hand.end() &&
        PlayLocalCard(table, static_cast<int>(found - hand.begin()))) {
        return true;
    }
    PlayFirstLegalCard(table);
    // The state is a reference to the live table, so this sees whether the fallback ended the
    // local turn.
    return !state.LocalTurn;
}

}  // namespace

bool AutoPlayLocalSeat(Table& table) {
    const GameState& state = table.State;
    bool acted = false;
    // Received cards on show are dealt with first, by a press with no slots, and the checks below
    // then read the state that press left.
    if (state.ReceivedShown) {
        PressPassButton(table, {});
        acted = true;
    }
    // The attempt stands left of || so that it still runs when acted is already true.
    if (BidOpen(state)) return Bid(table) || acted;
    if (PassOpen(state)) return Pass(table) || acted;
    if (CardOpen(state)) return Play(table) || acted;
    return acted;
}

// Checks in the same order as AutoPlayLocalSeat, so both settle on the same decision. Received
// cards on show do not count as one here.
std::optional<DueDecision> AutoPlayDue(const GameState& state) {
    std::optional<DueDecision::Kind> what;
    if (BidOpen(state)) {
        what = DueDecision::Kind::Bid;
    } else if (PassOpen(state)) {
        what = DueDecision::Kind::Pass;
    } else if (CardOpen(state)) {
        what = DueDecision::Kind::Play;
    }
    if (!what) return std::nullopt;
    const int seat = state.CurrentSeat;
    return DueDecision{*what, seat, PositionKey(state, seat)};
}

}  // namespace trumbello
