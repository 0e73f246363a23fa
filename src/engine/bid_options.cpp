#include "engine/bid_options.h"

#include <algorithm>

#include "engine/bid_text.h"
#include "engine/bidding.h"
#include "engine/table.h"

namespace trumbello {
namespace {

constexpr std::array<std::string_view, kBidButtons> kButtonCaptions{
    "", "Blind Nil", "Blind Moon", "Blind 6", "Blind 5", "NIL", "TEN for 200"};

// Blind buttons first, as they are the ones pressed before the cards are seen.
constexpr std::array<BidButton, kBidButtons> kOfferOrder{
    BidButton::BlindNil, BidButton::BlindMoon, BidButton::Blind6,   BidButton::Blind5,
    BidButton::Bid,      BidButton::Nil,       BidButton::TenFor200};

std::vector<std::string> ListEntries(const HouseRules& rules) {
    std::vector<std::string> list;
    for (int number = rules.AllowOneBids == 1 ? 1 : 2; number <= 13; ++number)
        list.push_back(std::to_string(number));
    if (rules.AllowShootMoon == 1) list.emplace_back("Shoot Moon");
    if (rules.AllowZeroBids == 1) list.emplace_back("0");
    return list;
}

bool Contains(const std::vector<std::string>& texts, std::string_view text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

}  // namespace

std::string_view PressedBid(BidButton button, std::string_view listText) {
    return button == BidButton::Bid ? listText : kButtonCaptions[Index(button)];
}

bool BidOptions::Accepts(BidButton button, std::string_view listText) const {
    if (!FaceDown[Index(button)] && !FaceUp[Index(button)]) return false;
    const bool listed = Contains(List, listText);
    if (button == BidButton::Bid && !listed) return false;
    if (button == BidButton::TenFor200) return TenFor200Permitted;
    if (listed && listText == "Shoot Moon") return true;
    const int number = button == BidButton::Bid ? LeadingNumber(listText) : 0;
    return number >= NeededBid;
}

std::vector<std::string> BidOptions::Offered() const {
    std::vector<std::string> bids;
    for (const BidButton button : kOfferOrder) {
        for (const std::string& entry : List) {
            const std::string bid(PressedBid(button, entry));
            if (Accepts(button, entry) && !Contains(bids, bid)) bids.push_back(bid);
        }
    }
    return bids;
}

bool BidOptions::Offers(std::string_view bid) const {
    return Contains(Offered(), bid);
}

BidOptions MakeBidOptions(const HouseRules& rules, const BidPermissionFlags& permissions,
                          int neededBid) {
    BidOptions options;
    options.List = ListEntries(rules);
    options.NeededBid = rules.MinimumTeamBidOn == 1 ? std::max(neededBid, 0) : 0;
    options.TenFor200Permitted = permissions[3] != 0;
    const bool blind = !options.OpensWithCardsShown();
    options.FaceDown[Index(BidButton::BlindNil)] = blind && rules.AllowBlindNil == 1;
    options.FaceDown[Index(BidButton::BlindMoon)] =
        blind && rules.AllowBlindMoon == 1 && permissions[2] != 0;
    options.FaceDown[Index(BidButton::Blind6)] =
        blind && rules.AllowBlind6 == 1 && permissions[1] != 0;
    options.FaceDown[Index(BidButton::Blind5)] =
        blind && rules.AllowBlind5 == 1 && permissions[5] != 0;
    options.FaceUp[Index(BidButton::Bid)] = true;
    options.FaceUp[Index(BidButton::Nil)] = true;
    options.FaceUp[Index(BidButton::TenFor200)] = rules.AllowTenFor200 == 1;
    return options;
}

BidOptions BidOptionsOfTurn(const GameState& state) {
    return MakeBidOptions(state.Rules, state.BidPermissions, state.NeededBid);
}

BidOptions BidOptionsFor(const GameState& state, int seat) {
    const bool minimum = state.Partners() && state.Rules.MinimumTeamBidOn == 1;
    return MakeBidOptions(state.Rules, BidPermissionsFor(state, seat),
                          minimum ? NeededBidFor(state, seat) : 0);
}

bool HandleClientBid(Table& table, int seat, const std::string& bid) {
    const GameState& state = table.State;
    if (state.Stage != -1 || seat != state.CurrentSeat) return false;
    if (!BidOptionsFor(state, seat).Offers(bid)) return false;
    AcceptBid(table, seat, bid);
    return true;
}

}  // namespace trumbello
