/*
 * Fills a default GameState with the four settings that outlive a table and moves it over the old
 * one, so a field not copied here is reset.
 */
#include "engine/table_reset.h"

#include <utility>

#include "engine/game_state.h"

namespace trumbello {

void ResetTableState(GameState& state) {
    GameState fresh;
    fresh.Rules = state.Rules;
    fresh.TablePort = state.TablePort;
    fresh.HideFromSpectators = state.HideFromSpectators;
    fresh.CardBackImage = state.CardBackImage;
    fresh.MySeat = 0;
    fresh.TrickCards.fill(kNoCard);
    for (HandArray& hand : fresh.Hands) hand.fill(kGoneCard);
    state = std::move(fresh);
}

}  // namespace trumbello
