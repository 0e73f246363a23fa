#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/house_rules.h"

namespace trumbello {

// The drop-down lists of the house-rules dialog, named after its controls.
enum class RulesList {
    Combotrick,   // "Overtrick value": OvertrickValue
    Comboscore,   // "Play to ": TargetScore
    Combobags0,   // number of bags: BagLimit
    Combobags1,   // "bags cost": BagPenaltyPoints
    Combominbid,  // "Minimum Bid": MinimumTeamBid
    Combo1,       // "Pass" ... "to Partner": PassCount
};

// What the house-rules dialog shows, without its widgets: the check boxes
// `Check3` (0..9, 11, 12; there is no box 10), `Check1` (0 "Sandbagging On",
// 1 "Minimum Team Bid") and `Check2` ("Allow Passing Cards"), and the text each
// list shows, which is always one of its items. A new form shows the defaults.
//
// Whether a control is enabled follows from the boxes alone: the bag lists with
// `Check1(0)`, the minimum bid with `Check1(1)`, `Check2` with "Play with
// Partners" (`Check3(4)`) and the pass count with `Check2`. Unchecking "Play with
// Partners" also unchecks `Check2`.
class HouseRulesForm {
  public:
    // The numbers of the `Check3` boxes that exist.
    static constexpr std::array<int, 12> kCheck3Numbers{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12};
    static constexpr int kPlayWithPartners = 4;

    HouseRulesForm();

    static bool HasCheck3(int n);
    // The items of a list, in the order shown.
    static std::span<const std::string> Items(RulesList list);

    bool Check3(int n) const { return check3_.at(n); }
    bool Check1(int n) const { return check1_.at(n); }
    bool Check2() const { return check2_; }
    const std::string& Text(RulesList list) const { return texts_.at(Index(list)); }

    // Each setter acts as a click that leaves the box in that state would.
    void SetCheck3(int n, bool checked);
    void SetCheck1(int n, bool checked) { check1_.at(n) = checked; }
    void SetCheck2(bool checked) { check2_ = checked; }
    // Shows the item; a text that is no item of the list changes nothing and gives false.
    bool SetText(RulesList list, std::string_view text);

    // `combobags(0)`, `combobags(1)` and the "bags cost" label.
    bool BagListsEnabled() const { return check1_[0]; }
    // `combominbid` and its label.
    bool MinimumBidEnabled() const { return check1_[1]; }
    bool Check2Enabled() const { return Check3(kPlayWithPartners); }
    // `Combo1` and its two labels.
    bool PassCountEnabled() const { return check2_; }

    // The rules the boxes and lists give; without partners there is no
    // passing and no minimum team bid, whatever those controls show.
    HouseRules Rules() const;

  private:
    static std::size_t Index(RulesList list) { return static_cast<std::size_t>(list); }
    int Number(RulesList list) const;

    std::array<bool, 13> check3_{};  // index 10 unused
    std::array<bool, 2> check1_{};
    bool check2_ = false;
    std::array<std::string, 6> texts_;
};

}  // namespace trumbello
