/*
 * Turns the house rules, a seat's permissions and its needed bid into a description of the bid
 * panel, then judges bids against it. MakeBidOptions fills the description, and both Accepts and
 * the walk behind Offered end in AcceptsEntry, so a local press and a client's message meet the
 * same rule. HandleClientBid builds the options from the host's own state before it hands the bid
 * to AcceptBid.
 */
#include "engine/bid_options.h"

#include <algorithm>

#include "engine/bid_text.h"
#include "engine/bidding.h"
#include "engine/table.h"

namespace trumbello {
namespace {

// Index() picks the entry, so the order must follow BidButton; the first is empty because "&Bid"
// takes its text from the list.
constexpr std::array<std::string_view, kBidButtons> kButtonCaptions{
    "", "Blind Nil", "Blind Moon", "Blind 6", "Blind 5", "NIL", "TEN for 200"};

std::vector<std::string> ListEntries(const HouseRules& rules) {
    std::vector<std::string> list;
    list.reserve(15);
    // "0" is added last, so the first entry, the preselected one, is "1" or "2".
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

// For "&Bid" the result views the caller's text and is valid only as long as that text is.
std::string_view PressedBid(BidButton button, std::string_view listText) {
    return button == BidButton::Bid ? listText : kButtonCaptions[Index(button)];
}

bool BidOptions::Accepts(BidButton button, std::string_view listText) const {
    if (Contains(List, listText)) return AcceptsEntry(button, listText);
    // A text the list does not hold makes no "&Bid"; another button bids its
    // caption as it would with any text but "Shoot Moon".
    return button != BidButton::Bid && AcceptsEntry(button, "");
}

// With a needed bid of 4, "&Bid" takes "4" and refuses "3", and "NIL" counts as 0 and is refused.
// "Shoot Moon" has no leading number, so it must pass before the comparison; "TEN for 200" is
// settled earlier still and ignores the needed bid.
bool BidOptions::AcceptsEntry(BidButton button, std::string_view entry) const {
    if (!FaceDown[Index(button)] && !FaceUp[Index(button)]) return false;
    if (button == BidButton::TenFor200) return TenFor200Permitted;
    if (entry == "Shoot Moon") return true;
    const int number = button == BidButton::Bid ? LeadingNumber(entry) : 0;
    return number >= NeededBid;
}

std::vector<std::string> BidOptions::Offered() const {
    std::vector<std::string> bids;
    bids.reserve(List.size() + kBidButtons);
    ForEachOffered([&bids](std::string_view bid) { bids.emplace_back(bid); });
    return bids;
}

bool BidOptions::Offers(std::string_view bid) const {
    return Contains(Offered(), bid);
}

BidOptions MakeBidOptions(const HouseRules& rules, const BidPermissionFlags& permissions,
                          int neededBid) {
    BidOptions options;
    options.List = ListEntries(rules);
    // A partner's bid above the minimum gives a negative number, which becomes 0 here.
    options.NeededBid = rules.MinimumTeamBidOn == 1 ? std::max(neededBid, 0) : 0;
    options.TenFor200Permitted = permissions[3] != 0;
    // This reads NeededBid, so that must be set first.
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
    // MakeBidOptions looks at the rule but not at partnership, so a game without partners has to
    // pass 0 here.
    const bool minimum = state.Partners() && state.Rules.MinimumTeamBidOn == 1;
    return MakeBidOptions(state.Rules, BidPermissionsFor(state, seat),
                          minimum ? NeededBidFor(state, seat) : 0);
}

bool HandleClientBid(Table& table, int seat, const std::string& bid) {
    const GameState& state = table.State;
    // AcceptBid checks neither stage, turn nor offer, so all three are tested before it is called.
    if (!state.Stage.IsBidding() || seat != state.CurrentSeat) return false;
    if (!BidOptionsFor(state, seat).Offers(bid)) return false;
    AcceptBid(table, seat, bid);
    return true;
}

}  // namespace trumbello
