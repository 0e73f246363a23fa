#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/house_rules.h"

namespace trumbello {

struct GameState;
struct Table;

// Flags 1..5 (element 0 unused): 1 "Blind 6", 2 "Blind Moon", 3 "TEN for 200",
// 4 as flag 1, 5 "Blind 5". Blind team bids only for a team's first bidder.
using BidPermissionFlags = std::array<int, 6>;

// The seven bid buttons of the bid panel, numbered as the panel numbers them.
enum class BidButton { Bid = 0, BlindNil, BlindMoon, Blind6, Blind5, Nil, TenFor200 };
inline constexpr std::size_t kBidButtons = 7;
constexpr std::size_t Index(BidButton button) {
    return static_cast<std::size_t>(button);
}

// The bid a press makes: the list's text for "&Bid", else the button's caption.
std::string_view PressedBid(BidButton button, std::string_view listText);

// What the bid panel offers the seat about to bid, and the one rule for which
// bids it takes. The panel opens with the hand face down, where only the blind
// buttons can be pressed; "Show Cards" hides them and enables the list, "&Bid",
// "NIL" and "TEN for 200". With a needed bid above 0 it opens with the cards
// shown. An enabled button may still refuse its bid (Accepts): a number below
// the needed bid unless the list shows "Shoot Moon", and "TEN for 200" after a
// partner's bid above 10.
struct BidOptions {
    using ButtonStates = std::array<bool, kBidButtons>;  // by button number

    // The list's entries in order; the first is preselected. They are distinct
    // and none is a button's caption.
    std::vector<std::string> List;
    ButtonStates FaceDown{};  // enabled before "Show Cards"
    ButtonStates FaceUp{};    // enabled after it
    int NeededBid = 0;        // the minimum team bid's needed bid; 0 when none
    bool TenFor200Permitted = true;

    bool OpensWithCardsShown() const { return NeededBid > 0; }
    // Whether a press of `button` with the list showing `listText` bids: the
    // button must be enabled in either state, and for "&Bid" the text must be
    // one of the list's entries.
    bool Accepts(BidButton button, std::string_view listText) const;
    // Accepts for a text the list holds.
    bool AcceptsEntry(BidButton button, std::string_view entry) const;
    // Every bid some press of the panel makes: the blind buttons, the list, "NIL",
    // "TEN for 200", each once.
    std::vector<std::string> Offered() const;
    // Calls `take` with each bid of Offered() in its order, building no list.
    template <typename Take>
    void ForEachOffered(Take take) const;
    bool Offers(std::string_view bid) const;
};

template <typename Take>
void BidOptions::ForEachOffered(Take take) const {
    // Blind buttons first, as they are the ones pressed before the cards are seen.
    constexpr std::array<BidButton, kBidButtons> kOfferOrder{
        BidButton::BlindNil, BidButton::BlindMoon, BidButton::Blind6,   BidButton::Blind5,
        BidButton::Bid,      BidButton::Nil,       BidButton::TenFor200};
    for (const BidButton button : kOfferOrder) {
        bool taken = false;  // any other button bids its one caption
        for (const std::string& entry : List) {
            if (taken || !AcceptsEntry(button, entry)) continue;
            take(PressedBid(button, entry));
            taken = button != BidButton::Bid;
        }
    }
}

// The panel for house rules, the turn's bid permissions and its needed bid.
BidOptions MakeBidOptions(const HouseRules& rules, const BidPermissionFlags& permissions,
                          int neededBid);
// The panel of the turn in progress, with the permissions and needed bid
// GameState holds for it (computed by the host, or sent with the turn).
BidOptions BidOptionsOfTurn(const GameState& state);
// The panel `seat` would be shown now, its permissions and needed bid computed
// from its partner's bid.
BidOptions BidOptionsFor(const GameState& state, int seat);

// A "MYBID" from a client at the host: recorded only during bidding, from the
// seat to act, and only a bid its panel offers. Returns whether recorded.
bool HandleClientBid(Table& table, int seat, const std::string& bid);

}  // namespace trumbello
