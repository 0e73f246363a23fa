#pragma once

#include <array>

namespace trumbello::layout {

// The table window's controls, in twips relative to its client area.
struct Place {
    int left;
    int top;
};

inline constexpr int kWindowWidth = 9540;
inline constexpr int kMinClientHeight = 6915;

// Indexed by screen position 1..4 (element 0 unused).
inline constexpr std::array<Place, 5> kHolders{
    {{0, 0}, {4020, 1920}, {4020, 240}, {2580, 1320}, {5460, 1380}}};
inline constexpr int kHolderWidth = 1065;
inline constexpr int kHolderHeight = 1440;

inline constexpr std::array<Place, 5> kBidMarkers{
    {{0, 0}, {4080, 2400}, {4080, 60}, {1380, 2100}, {6660, 1260}}};
inline constexpr int kBidMarkerWidth = 975;
inline constexpr int kBidMarkerHeight = 1035;

inline constexpr std::array<Place, 5> kNamePlates{
    {{0, 0}, {50, 3600}, {5460, 180}, {60, 1200}, {6780, 2400}}};
inline constexpr int kNamePlateWidth = 2355;
inline constexpr int kNamePlateHeight = 855;
inline constexpr std::array<Place, 5> kNames{
    {{0, 0}, {780, 3660}, {6420, 240}, {720, 1260}, {7815, 2460}}};
inline constexpr std::array<Place, 5> kBidLines{
    {{0, 0}, {180, 3900}, {6060, 480}, {120, 1500}, {7440, 2700}}};
inline constexpr int kBidLineWidth = 2055;
inline constexpr int kBidLineHeight = 255;

inline constexpr int kHandLeft = 2460;
inline constexpr int kHandStep = 300;
inline constexpr int kHandTop = 3540;
inline constexpr int kRaisedTop = 3240;
inline constexpr int kCardWidth = 1095;
inline constexpr int kCardHeight = 1470;

inline constexpr Place kBidShape{2880, 960};
inline constexpr int kBidShapeWidth = 3420;
inline constexpr int kBidShapeHeight = 2535;
inline constexpr int kBidShapeShownHeight = 1200;
inline constexpr Place kBidList{3120, 1140};
inline constexpr int kBidListWidth = 1335;
// The seven bid buttons: "&Bid", "Blind Nil", "Blind Moon", "Blind 6", "Blind 5", "NIL", "TEN for
// 200".
inline constexpr std::array<Place, 7> kBidButtons{{{4740, 1140},
                                                   {4740, 2580},
                                                   {3120, 2580},
                                                   {4740, 2100},
                                                   {3120, 2100},
                                                   {4740, 1620},
                                                   {3120, 1620}}};
inline constexpr int kBidButtonWidth = 1335;
inline constexpr int kButtonHeight = 375;
inline constexpr Place kShowCards{3780, 3060};
inline constexpr int kShowCardsWidth = 1635;

inline constexpr Place kPassShape{3480, 2520};
inline constexpr int kPassShapeWidth = 2235;
inline constexpr int kPassShapeHeight = 675;
inline constexpr Place kPassButton{3780, 2640};
inline constexpr int kPassButtonWidth = 1635;

inline constexpr int kSideButtonWidth = 1215;
inline constexpr Place kScoreButton{8100, 60};
inline constexpr Place kHelpButton{8100, 540};
inline constexpr Place kStartButton{8100, 1020};
inline constexpr Place kPlayButton{7500, 3600};
inline constexpr Place kSoundButton{7500, 4080};
inline constexpr Place kAutoPlayButton{7500, 4560};
inline constexpr Place kLastTrickButton{720, 4560};

// Score boxes: blue, red, purple, green scores; then their bags.
inline constexpr int kScoreBoxWidth = 975;
inline constexpr int kScoreBoxHeight = 375;
inline constexpr std::array<Place, 4> kScoreBoxes{{{45, 60}, {45, 420}, {1965, 60}, {1965, 420}}};
inline constexpr std::array<Place, 4> kBagBoxes{{{1005, 60}, {1005, 420}, {2925, 60}, {2925, 420}}};
inline constexpr int kPurpleGreenBlockLeft = 1005;

// The spectator eye and the list it opens while pressed.
inline constexpr Place kEye{180, 3060};
inline constexpr int kEyeSize = 435;
inline constexpr Place kEyeList{780, 2820};

// The connection indicator: the not-connected and the connected picture.
inline constexpr Place kNotConnectedPicture{1380, 3180};
inline constexpr Place kConnectedPicture{1740, 3180};
// The human or computer icon of the seats at positions 2..4 (1 has none).
inline constexpr std::array<Place, 5> kPlayerKindIcons{
    {{0, 0}, {0, 0}, {5640, 420}, {1860, 1500}, {6960, 2640}}};
inline constexpr int kSmallIconSize = 375;

inline constexpr Place kChatLog{0, 5040};
inline constexpr int kChatLogWidth = 7995;
inline constexpr Place kChatEntry{0, 5880};
inline constexpr int kChatEntryWidth = 9460;
inline constexpr Place kWhoList{7980, 5040};
inline constexpr int kWhoListWidth = 1485;
inline constexpr int kChatTopGap = 5025;  // the chat log and who list start here

}  // namespace trumbello::layout
