#pragma once

class QDir;

namespace trumbello {

class CardPictures;
class SoundPlayer;

// Pictures of Claim and Review at a table of computers: the table with a
// claim refused late in a hand, the reason on the status line
// ("claim-refused.png"), and, that hand played out, the Review window at
// the first card that cost a trick once every card is solved ("review.png").
bool SaveClaimAndReview(CardPictures& pictures, SoundPlayer& sounds, const QDir& folder);

}  // namespace trumbello
