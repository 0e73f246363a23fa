#include <algorithm>
#include <vector>

#include "engine/open_decisions.h"
#include "table/form_main.h"
#include "table/table_session.h"

namespace trumbello {
namespace {

// A hint's card search ends by this time if its playouts are not done.
constexpr int kHintMilliseconds = 1000;

}  // namespace

// The Expert searches on the hint's worker, from a copy of the table, while
// the window goes on; a hint asked for while one is coming is not asked again.
void TableSession::Hint() {
    const std::optional<DueDecision> due = HintDue();
    if (!due || hintWorker_.Busy()) return;
    auto search = [this, due = *due, state = table_.State](const std::atomic<bool>* stop) {
        PreparedDecision hint = ThinkAhead(hintExpert_, state, due, stop);
        return std::function<void()>([this, hint = std::move(hint)] { ShowHint(hint); });
    };
    hintWorker_.Start(search, kHintMilliseconds);
}

// The local seat's open decision a hint is for, and its position.
std::optional<DueDecision> TableSession::HintDue() const {
    const GameState& state = table_.State;
    const bool seated = state.Hosting || ClientSeated(state);
    if (!seated || state.RunState != RunState::Running || state.MySeat < 1 ||
        state.MySeat > kPlayerSeats) {
        return std::nullopt;
    }
    std::optional<DueDecision::Kind> what;
    if (CardOpen(state)) {
        what = DueDecision::Kind::Play;
    } else if (BidOpen(state) && window_.BidPanelShown()) {
        what = DueDecision::Kind::Bid;
    } else if (PassOpen(state)) {
        what = DueDecision::Kind::Pass;
    }
    if (!what) return std::nullopt;
    return DueDecision{*what, state.MySeat, PositionKey(state, state.MySeat)};
}

// A hint for a position the table has left (the player chose meanwhile, or
// the hand moved on) is dropped.
void TableSession::ShowHint(const PreparedDecision& hint) {
    const std::optional<DueDecision> due = HintDue();
    if (!due || due->What != hint.For.What || due->Position != hint.For.Position) return;
    switch (hint.For.What) {
        case DueDecision::Kind::Bid:
            window_.SuggestBid(hint.Bid);
            break;
        case DueDecision::Kind::Pass:
            window_.LowerAllCards();
            RaiseHeld(hint.Passed);
            break;
        case DueDecision::Kind::Play:
            if (hint.Played == kNoCard) {
                window_.ShowStatus(
                    tr("No hint until the next hand: cards were played before you joined"));
                return;
            }
            window_.LowerAllCards();
            RaiseHeld({hint.Played});
            break;
    }
}

void TableSession::RaiseHeld(const std::vector<Card>& cards) {
    const auto& hand = table_.State.Hands[table_.State.MySeat];
    for (const Card card : cards) {
        const auto held = std::find(hand.begin(), hand.end(), card);
        if (held != hand.end()) window_.RaiseCard(static_cast<int>(held - hand.begin()));
    }
}

}  // namespace trumbello
