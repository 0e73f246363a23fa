#pragma once

#include <array>

namespace trumbello::house_rules_layout {

// The House Rules dialog's controls, in twips: the rule boxes relative to the
// frame across the top, everything else relative to the client area.
struct Place {
    int left;
    int top;
    int width;
    int height;
};

inline constexpr int kClientWidth = 6720;
inline constexpr int kClientHeight = 5880;
// Where the dialog opens, from the main window's top left corner.
inline constexpr int kOffsetLeft = 1200;
inline constexpr int kOffsetTop = 140;

inline constexpr Place kFrame{120, 60, 6480, 2400};

// The rule boxes in the frame: two columns of six rows.
inline constexpr int kLeftColumn = 240;
inline constexpr int kRightColumn = 3420;
inline constexpr int kFirstRow = 240;
inline constexpr int kRowStep = 345;
inline constexpr int kBoxWidth = 3000;
inline constexpr int kBoxHeight = 300;
// `Check3` numbers, top to bottom.
inline constexpr std::array<int, 6> kLeftBoxes{0, 1, 2, 3, 4, 11};
inline constexpr std::array<int, 6> kRightBoxes{5, 6, 7, 8, 9, 12};

// Below the frame, left: sandbagging and the minimum team bid.
inline constexpr Place kSandbagging{240, 2640, 2900, 300};       // Check1(0)
inline constexpr Place kBagLimit{240, 3000, 855, 315};           // combobags(0)
inline constexpr Place kBagsCost{1170, 3045, 1020, 255};         // Label1
inline constexpr Place kBagPenalty{2235, 3000, 975, 315};        // combobags(1)
inline constexpr Place kMinimumTeamBid{240, 3600, 2900, 300};    // Check1(1)
inline constexpr Place kMinimumBid{240, 3960, 855, 315};         // combominbid
inline constexpr Place kMinimumBidLabel{1155, 4005, 1500, 255};  // Label2

// Below the frame, right: overtricks, the target score and passing.
inline constexpr Place kOvertrickLabel{3420, 2685, 1800, 255};  // Label3
inline constexpr Place kOvertrick{5280, 2640, 855, 315};        // combotrick
inline constexpr Place kPlayTo{3420, 3105, 900, 255};           // Label4
inline constexpr Place kTargetScore{4320, 3060, 1095, 315};     // comboscore
inline constexpr Place kPoints{5475, 3105, 900, 255};           // Label5
inline constexpr Place kPassing{3420, 3600, 3000, 300};         // Check2
inline constexpr Place kPassLabel{3420, 4005, 600, 255};        // Label11
inline constexpr Place kPassCount{4020, 3960, 735, 315};        // Combo1
inline constexpr Place kToPartner{4815, 4005, 1300, 255};       // Label12

inline constexpr Place kOk{2040, 5100, 1215, 435};    // Command1
inline constexpr Place kHelp{3480, 5100, 1215, 435};  // Command2

}  // namespace trumbello::house_rules_layout
