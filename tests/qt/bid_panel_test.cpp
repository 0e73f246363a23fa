// The table window's bid panel: which list entries and buttons it offers the
// local player before and after "Show Cards", by house rules, bid permissions
// and needed bid.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "engine/game_state.h"
#include "table/card_pictures.h"
#include "table/form_main.h"
#include "table/sound_player.h"
#include "table/table_layout.h"
#include "table/table_shape.h"
#include "ui/twips.h"

namespace trumbello {
namespace {

// The panel's buttons by object name, in the order they are described.
const QStringList kButtons{"bidButton",    "blindNilButton", "blindMoonButton", "blind6Button",
                           "blind5Button", "nilButton",      "tenFor200Button", "showCardsButton"};

// Qt reports a widget as disabled when a parent is disabled too, so the mark tells whether the
// player could really use it, not just its own flag.
QString Mark(const QWidget& widget) {
    return widget.isEnabled() ? "+" : "-";
}

// The panel as the player sees it: the list (entries, selected entry, + or -
// for enabled), each visible button with + or -, and the background's height.
QString Describe(const FormMain& window) {
    // Describe turns the live widgets into one string, so that a case can state the whole panel as
    // text and a failure shows all differences at once. isVisible is true only when every parent
    // is shown as well, so the window must have been shown first; otherwise the answer is "closed"
    // for an open panel too.
    const auto* list = window.findChild<QComboBox*>();
    if (list == nullptr || !list->isVisible()) return "closed";
    QStringList entries;
    for (int i = 0; i < list->count(); ++i) entries << list->itemText(i);
    QString text = "list " + entries.join(",") + " @" + list->currentText() + Mark(*list) + ";";
    // The buttons come in the order of kButtons, not of their place on screen. Each must exist
    // even if it is hidden: a missing one replaces the whole text with its name, while a hidden
    // one is just left out.
    for (const QString& name : kButtons) {
        const auto* button = window.findChild<QPushButton*>(name);
        if (button == nullptr) return "no button " + name;
        if (button->isVisible()) text += " " + button->text() + Mark(*button);
    }
    // The background is recognised by its position, since other shapes on the table have the same
    // type. Its height is compared in pixels but written as the layout constant, which keeps the
    // expected texts free of screen scaling.
    for (const TableShape* shape : window.findChildren<TableShape*>()) {
        if (shape->isVisible() &&
            shape->pos() == TwipsPoint(layout::kBidShape.left, layout::kBidShape.top)) {
            text += "; height " + QString::number(shape->height() == Px(layout::kBidShapeHeight)
                                                      ? layout::kBidShapeHeight
                                                      : layout::kBidShapeShownHeight);
        }
    }
    return text;
}

// One row of the table of cases: the first four fields are the input, the last two the texts
// expected from Describe once Expand has filled them in.
struct PanelCase {
    const char* name;
    HouseRules rules;
    std::array<int, 6> permissions;  // flags 1..5
    int neededBid;
    const char* faceDown;  // the panel as it opens; empty: it opens with the cards shown
    const char* faceUp;    // after "Show Cards"
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PanelCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const PanelCase& panel, std::ostream* out) {
    *out << panel.name;
}

// With these flags the rules alone decide: the default rules leave all four blind bids enabled,
// and AllowBlind6 = 0 disables Blind 6 only.
constexpr std::array<int, 6> kFirstOfTeam{0, 1, 1, 1, 1, 1};
// Only flag 3 is set. The face-down cases using it expect Blind Nil enabled but Blind Moon, Blind
// 6 and Blind 5 disabled, just as the case with no flag set does.
constexpr std::array<int, 6> kPartnerBid{0, 0, 0, 1, 0, 0};

// A described panel with "1..13" written out as the list shows it.
QString Expand(const char* description) {
    return QString(description).replace("1..13", "1,2,3,4,5,6,7,8,9,10,11,12,13");
}

// Each case gets a fresh window and state. The pictures and sounds are declared before the window
// because it is constructed from them, and they are destroyed after it.
class BidPanel : public testing::TestWithParam<PanelCase> {
  protected:
    BidPanel() {
        state.Rules = GetParam().rules;
        state.BidPermissions = GetParam().permissions;
        state.NeededBid = GetParam().neededBid;
        window.Attach(state);
        // Showing the window comes before any call of Describe, which relies on real visibility.
        window.show();
        window.PrepareTableForGame();
    }

    CardPictures pictures;
    SoundPlayer sounds;
    FormMain window{pictures, sounds};
    GameState state;
};

// Walks through one turn: open, compare, click "Show Cards", compare, close. A case that opens
// with the cards shown has no button to click and ends after its single comparison.
TEST_P(BidPanel, OffersTheBidsOfTheTurn) {
    window.OpenBidPanel();
    const QString faceUp = Expand(GetParam().faceUp);
    if (*GetParam().faceDown == '\0') {
        EXPECT_EQ(Describe(window), faceUp);
        return;
    }
    EXPECT_EQ(Describe(window), Expand(GetParam().faceDown));
    auto* showCards = window.findChild<QPushButton*>("showCardsButton");
    ASSERT_NE(showCards, nullptr);
    // The click goes through the real button and is handled before the call returns, so the next
    // Describe already sees the changed panel.
    QTest::mouseClick(showCards, Qt::LeftButton);
    EXPECT_EQ(Describe(window), faceUp);
    window.CloseBidPanel();
    EXPECT_EQ(Describe(window), "closed");
}

// The needed-bid cases belong together: 3 or 6 with the minimum on opens the panel face up, while
// -2 with the minimum on, or 3 with it off, opens it face down. With AllowOneBids = 0 and
// AllowZeroBids = 1 the list starts at 2, which becomes the selected entry, and 0 goes to the end.
// The lambda makes each case name part of the test name, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Turns, BidPanel,
    testing::Values(
        PanelCase{"DefaultRulesFirstOfTeam", HouseRules{}, kFirstOfTeam, 0,
                  "list 1..13,Shoot Moon @1-; &Bid- Blind Nil+ Blind Moon+ Blind 6+ Blind 5+ NIL- "
                  "TEN for 200- Show Cards+; height 2535",
                  "list 1..13,Shoot Moon @1+; &Bid+ NIL+ TEN for 200+; height 1200"},
        PanelCase{"PartnerHasBid", HouseRules{}, kPartnerBid, 0,
                  "list 1..13,Shoot Moon @1-; &Bid- Blind Nil+ Blind Moon- Blind 6- Blind 5- NIL- "
                  "TEN for 200- Show Cards+; height 2535",
                  "list 1..13,Shoot Moon @1+; &Bid+ NIL+ TEN for 200+; height 1200"},
        PanelCase{"PartnerBidElevenKeepsTenForTwoHundredEnabled",
                  HouseRules{},
                  {0, 0, 0, 0, 0, 0},
                  0,
                  "list 1..13,Shoot Moon @1-; &Bid- Blind Nil+ Blind Moon- Blind 6- Blind 5- NIL- "
                  "TEN for 200- Show Cards+; height 2535",
                  "list 1..13,Shoot Moon @1+; &Bid+ NIL+ TEN for 200+; height 1200"},
        PanelCase{"NoBlindBidsNoTenNoMoonOneOffZeroOn",
                  HouseRules{.AllowBlindNil = 0,
                             .AllowBlind6 = 0,
                             .AllowBlind5 = 0,
                             .AllowBlindMoon = 0,
                             .AllowShootMoon = 0,
                             .AllowTenFor200 = 0,
                             .AllowOneBids = 0,
                             .AllowZeroBids = 1},
                  kFirstOfTeam, 0,
                  "list 2,3,4,5,6,7,8,9,10,11,12,13,0 @2-; &Bid- Blind Nil- Blind Moon- Blind 6- "
                  "Blind 5- NIL- TEN for 200- Show Cards+; height 2535",
                  "list 2,3,4,5,6,7,8,9,10,11,12,13,0 @2+; &Bid+ NIL+ TEN for 200-; height 1200"},
        PanelCase{"OnlyBlindSixForbidden", HouseRules{.AllowBlind6 = 0}, kFirstOfTeam, 0,
                  "list 1..13,Shoot Moon @1-; &Bid- Blind Nil+ Blind Moon+ Blind 6- Blind 5+ NIL- "
                  "TEN for 200- Show Cards+; height 2535",
                  "list 1..13,Shoot Moon @1+; &Bid+ NIL+ TEN for 200+; height 1200"},
        PanelCase{"NeededBidOpensWithTheCardsShown",
                  HouseRules{.MinimumTeamBidOn = 1, .MinimumTeamBid = 4}, kPartnerBid, 3, "",
                  "list 1..13,Shoot Moon @1+; &Bid+ NIL+ TEN for 200+; height 1200"},
        PanelCase{"NeededBidWithoutTen",
                  HouseRules{.AllowTenFor200 = 0, .MinimumTeamBidOn = 1, .MinimumTeamBid = 6},
                  kPartnerBid, 6, "",
                  "list 1..13,Shoot Moon @1+; &Bid+ NIL+ TEN for 200-; height 1200"},
        PanelCase{"NothingNeededAfterAHighPartnerBid",
                  HouseRules{.MinimumTeamBidOn = 1, .MinimumTeamBid = 4}, kPartnerBid, -2,
                  "list 1..13,Shoot Moon @1-; &Bid- Blind Nil+ Blind Moon- Blind 6- Blind 5- NIL- "
                  "TEN for 200- Show Cards+; height 2535",
                  "list 1..13,Shoot Moon @1+; &Bid+ NIL+ TEN for 200+; height 1200"},
        PanelCase{"NeededBidIgnoredWithTheMinimumOff", HouseRules{}, kFirstOfTeam, 3,
                  "list 1..13,Shoot Moon @1-; &Bid- Blind Nil+ Blind Moon+ Blind 6+ Blind 5+ NIL- "
                  "TEN for 200- Show Cards+; height 2535",
                  "list 1..13,Shoot Moon @1+; &Bid+ NIL+ TEN for 200+; height 1200"}),
    [](const testing::TestParamInfo<PanelCase>& panel) { return panel.param.name; });

}  // namespace
}  // namespace trumbello
