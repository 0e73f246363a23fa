#include "engine/bid_options.h"

#include <algorithm>

#include "engine/bidding.h"
#include "engine/table.h"

namespace trumbello {
namespace {

struct PanelState {
    const HouseRules& rules;
    BidPermissionFlags permissions;
    int needed;  // 0 or less: nothing needed

    bool MinimumApplies() const { return rules.MinimumTeamBidOn == 1 && needed > 0; }
    // The minimum team bid refuses a number below the needed bid, unless the
    // list shows "Shoot Moon" (which a player can select before any button).
    bool Refused(int number) const {
        return rules.MinimumTeamBidOn == 1 && number < needed && rules.AllowShootMoon != 1;
    }
};

void AddBlindBids(const PanelState& panel, std::vector<std::string>& bids) {
    if (panel.MinimumApplies()) return;
    const HouseRules& rules = panel.rules;
    if (rules.AllowBlindNil == 1) bids.emplace_back("Blind Nil");
    if (rules.AllowBlindMoon == 1 && panel.permissions[2] == 1) bids.emplace_back("Blind Moon");
    if (rules.AllowBlind6 == 1 && panel.permissions[1] == 1) bids.emplace_back("Blind 6");
    if (rules.AllowBlind5 == 1 && panel.permissions[5] == 1) bids.emplace_back("Blind 5");
}

void AddListBids(const PanelState& panel, std::vector<std::string>& bids) {
    const HouseRules& rules = panel.rules;
    const int lowest = rules.AllowOneBids == 1 ? 1 : 2;
    for (int number = lowest; number <= 13; ++number) {
        if (!panel.MinimumApplies() || number >= panel.needed)
            bids.push_back(std::to_string(number));
    }
    if (rules.AllowShootMoon == 1) bids.emplace_back("Shoot Moon");
    if (rules.AllowZeroBids == 1 && !(panel.MinimumApplies() && 0 < panel.needed)) {
        bids.emplace_back("0");
    }
}

void AddButtonBids(const PanelState& panel, std::vector<std::string>& bids) {
    if (!panel.Refused(0)) bids.emplace_back("NIL");
    if (panel.rules.AllowTenFor200 == 1 && panel.permissions[3] == 1) {
        bids.emplace_back("TEN for 200");
    }
}

}  // namespace

std::vector<std::string> PanelBids(const GameState& state, int seat) {
    const int needed =
        state.Partners() && state.Rules.MinimumTeamBidOn == 1 ? NeededBidFor(state, seat) : 0;
    const PanelState panel{state.Rules, BidPermissionsFor(state, seat), needed};
    std::vector<std::string> bids;
    AddBlindBids(panel, bids);
    AddListBids(panel, bids);
    AddButtonBids(panel, bids);
    return bids;
}

bool HandleClientBid(Table& table, int seat, const std::string& bid) {
    const GameState& state = table.State;
    if (state.Stage != -1 || seat != state.CurrentSeat) return false;
    const auto allowed = PanelBids(state, seat);
    if (std::find(allowed.begin(), allowed.end(), bid) == allowed.end()) return false;
    AcceptBid(table, seat, bid);
    return true;
}

}  // namespace trumbello
