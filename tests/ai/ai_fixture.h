#pragma once

#include <string>
#include <string_view>

#include "engine/cards.h"
#include "engine/game_state.h"

namespace trumbello::testing_ai {

// A card from short text: rank 2..10, J, Q, K or A, then the suit C, S, D or
// H ("10H", "QS"); "LJ" and "BJ" are the little and the big joker.
Card C(std::string_view text);

// A game state built from short card texts, hands put into display order by
// SortHands. Seat names are "P1".."P4"; with partners by default, jokers off,
// nothing led and no trick in play.
class Deal {
  public:
    Deal();

    // The seat's cards, space separated; the slots left over are empty (-1).
    Deal& Hand(int seat, std::string_view cards);
    // `leader` leads the trick and the cards follow in turn order from it; the
    // seat after the last card becomes the acting seat. With no cards the
    // leader is the acting seat, about to lead.
    Deal& Trick(int leader, std::string_view cards = "");
    Deal& Acting(int seat);
    Deal& Bid(int seat, std::string bid);
    Deal& Caught(int seat, int tricks);
    Deal& Score(int seat, int score);
    // Earlier tricks of the hand led in the suit.
    Deal& Led(Suit suit, int times);
    Deal& SpadesBroken();
    Deal& WithoutPartners();
    Deal& WithJokers();
    Deal& MinimumTeamBid(int bid);
    Deal& PassCount(int count);

    GameState& State() { return state_; }
    operator GameState&() { return state_; }

  private:
    GameState state_;
};

}  // namespace trumbello::testing_ai
