#include <algorithm>
#include <vector>

#include "engine/open_decisions.h"
#include "table/form_main.h"
#include "table/table_session.h"

namespace trumbello {

void TableSession::Hint() {
    const GameState& state = table_.State;
    const bool seated = state.Hosting || ClientSeated(state);
    if (!seated || state.RunState != RunState::Running || state.MySeat < 1 ||
        state.MySeat > kPlayerSeats) {
        return;
    }
    if (CardOpen(state)) {
        HintCard();
    } else if (BidOpen(state) && window_.BidPanelShown()) {
        window_.SuggestBid(hintExpert_.ChooseBid(state, state.MySeat));
    } else if (PassOpen(state)) {
        window_.LowerAllCards();
        RaiseHeld(hintExpert_.ChoosePass(state, state.MySeat));
    }
}

void TableSession::HintCard() {
    const GameState& state = table_.State;
    const Card card = hintExpert_.ChooseCard(state, state.MySeat);
    if (card == kNoCard) {
        window_.ShowStatus("No hint until the next hand: cards were played before you joined");
        return;
    }
    window_.LowerAllCards();
    RaiseHeld({card});
}

void TableSession::RaiseHeld(const std::vector<Card>& cards) {
    const auto& hand = table_.State.Hands[table_.State.MySeat];
    for (const Card card : cards) {
        const auto held = std::find(hand.begin(), hand.end(), card);
        if (held != hand.end()) window_.RaiseCard(static_cast<int>(held - hand.begin()));
    }
}

}  // namespace trumbello
