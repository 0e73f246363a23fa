#pragma once

// The queries the computer players decide from, all asked for the acting seat
// (`CurrentSeat`): its hand, the trick, the partner and bids, the cards to
// choose, and the bidding measures. The game rules they lean on, IsLegalCard
// and TrickWinnerSoFar, are the engine's (engine/trick_play.h).

#include "ai/bid_measures.h"
#include "ai/card_choices.h"
#include "ai/decision_trace.h"
#include "ai/hand_queries.h"
#include "ai/partner_queries.h"
#include "ai/trick_queries.h"
