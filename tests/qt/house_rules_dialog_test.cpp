/*
 * Works the house rules dialog through its real widgets and checks three results of OK: the dialog
 * closes, `Rules()` returns the rules to play by, and the settings store holds what was chosen.
 * The store is kept in memory and handed to the dialog, so a second dialog on the same store shows
 * what the next opening would load. Some widgets depend on others, and a disabled one ignores
 * input, so the tests must click the controlling check box before they use its list. Most tests
 * show the dialog without blocking; `Choose` blocks, and its clicks have to be arranged
 * beforehand.
 */
#include "settings/qt/house_rules_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <array>

#include "qt/modal_answer.h"
#include "settings/memory_settings_store.h"
#include "ui/window_scale.h"

namespace trumbello {
namespace {

using testing_support::ModalAnswer;

// A check box takes a click on its square, not on the blank beyond its caption.
void Click(QCheckBox* box) {
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// Picks an item with the keyboard, from the top of the list down.
void ChooseItem(QComboBox* list, const QString& item) {
    QTest::keyClick(list, Qt::Key_Home);
    // The second condition stops at the last item, so a text that is not in the list ends the loop
    // with a wrong choice, which the caller's checks then catch. An empty list, with current index
    // -1, never enters it.
    while (list->currentText() != item && list->currentIndex() + 1 < list->count()) {
        QTest::keyClick(list, Qt::Key_Down);
    }
}

// The application and section are the same for all the rules, so tests give just the key. A key
// that was never stored reads as an empty string.
std::string Stored(const SettingsStore& store, std::string_view key) {
    return store.Read("GROVANE", "PREFERENCES", key);
}

// The main window the dialog opens over, placed before the dialog is made.
struct MainWindow : QWidget {
    MainWindow() {
        setGeometry(150, 90, 640, 480);
        show();
    }
};

// The order of the members matters: the dialog is built last, from a store that exists and a main
// window already in place, and it is destroyed first. It is shown with `show()`, which returns at
// once and lets the test go on clicking.
struct DialogFixture {
    DialogFixture() { dialog.show(); }

    MemorySettingsStore store;
    MainWindow main;
    HouseRulesDialog dialog{store, &main};
};

TEST(HouseRulesDialog, OpensBelowTheMainWindowsTopWithTheDefaults) {
    DialogFixture t;
    HouseRulesDialog& d = t.dialog;
    EXPECT_EQ(d.windowTitle(), QStringLiteral(" House Rules"));
    EXPECT_EQ(d.pos(), t.main.pos() + QPoint(80, 9));
    EXPECT_EQ(d.Check3(4)->text(), QStringLiteral("Play with Partners"));
    EXPECT_EQ(d.Check3(12)->text(), QStringLiteral("Allow Zero Bids (Non-Nil)"));
    EXPECT_EQ(d.Check2()->text(), QStringLiteral("Allow Passing Cards"));
    EXPECT_EQ(d.Label(1)->text(), QStringLiteral("bags cost"));
    EXPECT_TRUE(d.Check3(0)->isChecked());
    EXPECT_FALSE(d.Check3(11)->isChecked());
    EXPECT_FALSE(d.Check1(0)->isChecked());
    EXPECT_EQ(d.List(RulesList::Comboscore)->currentText(), QStringLiteral("500"));
    EXPECT_EQ(d.List(RulesList::Comboscore)->count(), 15);
    EXPECT_EQ(d.List(RulesList::Combobags1)->currentText(), QStringLiteral("100"));
    // These lists are off because the check boxes that control them start unchecked: `Check1(0)`
    // for the bags, `Check1(1)` for the minimum bid and `Check2` for the passed cards.
    EXPECT_FALSE(d.List(RulesList::Combobags0)->isEnabled());
    EXPECT_FALSE(d.Label(1)->isEnabled());
    EXPECT_FALSE(d.List(RulesList::Combominbid)->isEnabled());
    EXPECT_FALSE(d.List(RulesList::Combo1)->isEnabled());
    EXPECT_TRUE(d.Check2()->isEnabled());
    EXPECT_TRUE(d.List(RulesList::Comboscore)->isEnabled());
    EXPECT_FALSE(d.List(RulesList::Comboscore)->isEditable());
    EXPECT_EQ(d.OkButton()->text(), QStringLiteral("OK"));
    EXPECT_TRUE(d.OkButton()->isDefault());
    EXPECT_EQ(d.HelpButton()->text(), QStringLiteral("Help"));
}

TEST(HouseRulesDialog, OkConfirmsAndStoresWhatTheWidgetsShow) {
    DialogFixture t;
    HouseRulesDialog& d = t.dialog;
    // Each click flips a box from its default: 11 starts off and goes on, 0 starts on and goes
    // off.
    Click(d.Check3(11));
    Click(d.Check3(0));
    Click(d.Check1(0));
    ASSERT_TRUE(d.List(RulesList::Combobags0)->isEnabled());
    ChooseItem(d.List(RulesList::Combobags0), "7");
    ChooseItem(d.List(RulesList::Comboscore), "1500");
    Click(d.Check2());
    ASSERT_TRUE(d.List(RulesList::Combo1)->isEnabled());
    ChooseItem(d.List(RulesList::Combo1), "3");
    QTest::mouseClick(d.OkButton(), Qt::LeftButton);

    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FALSE(d.isVisible());
    // Starts from the default rules and changes just the fields touched above, so the comparison
    // also fails if OK altered a rule nobody clicked.
    HouseRules expected;
    expected.UseJokers = 1;
    expected.AllowBlindNil = 0;
    expected.SandbaggingOn = 1;
    expected.BagLimit = 7;
    expected.TargetScore = 1500;
    expected.PassingOn = 1;
    expected.PassCount = 3;
    EXPECT_EQ(d.Rules(), expected);
    EXPECT_EQ(Stored(t.store, "FLAG"), "1");
    EXPECT_EQ(Stored(t.store, "11"), "1");
    EXPECT_EQ(Stored(t.store, "0"), "0");
    EXPECT_EQ(Stored(t.store, "BAGS"), "7");
    EXPECT_EQ(Stored(t.store, "SCORE"), "1500");
    EXPECT_EQ(Stored(t.store, "BAGSON"), "1");
    EXPECT_EQ(Stored(t.store, "PASSTRICK"), "1");

    // This dialog reads the store while it is built, and it need not be shown for its widgets to
    // be checked. The bag limit of 7 comes back, but the pass count starts at 1 again although 3
    // was chosen and played.
    const HouseRulesDialog next(t.store, &t.main);
    EXPECT_TRUE(next.Check3(11)->isChecked());
    EXPECT_TRUE(next.List(RulesList::Combobags0)->isEnabled());
    EXPECT_EQ(next.List(RulesList::Combobags0)->currentText(), QStringLiteral("7"));
    EXPECT_TRUE(next.Check2()->isChecked());
    EXPECT_EQ(next.List(RulesList::Combo1)->currentText(), QStringLiteral("1"));
}

TEST(HouseRulesDialog, UncheckingPartnersUnchecksAndDisablesPassing) {
    DialogFixture t;
    HouseRulesDialog& d = t.dialog;
    Click(d.Check2());
    Click(d.Check3(4));
    EXPECT_FALSE(d.Check2()->isChecked());
    EXPECT_FALSE(d.Check2()->isEnabled());
    EXPECT_FALSE(d.List(RulesList::Combo1)->isEnabled());
    EXPECT_FALSE(d.Label(11)->isEnabled());
    EXPECT_FALSE(d.Label(12)->isEnabled());
    // Passing is disabled by now, so this click must change nothing.
    Click(d.Check2());
    EXPECT_FALSE(d.Check2()->isChecked());

    Click(d.Check3(4));
    EXPECT_TRUE(d.Check2()->isEnabled());
    // Partners makes passing available again but doesn't bring back the earlier tick, so the list
    // that depends on it stays disabled too.
    EXPECT_FALSE(d.Check2()->isChecked());
    EXPECT_FALSE(d.List(RulesList::Combo1)->isEnabled());
}

TEST(HouseRulesDialog, AMinimumTeamBidWithoutPartnersIsKeptButNotPlayed) {
    DialogFixture t;
    HouseRulesDialog& d = t.dialog;
    Click(d.Check1(1));
    EXPECT_TRUE(d.List(RulesList::Combominbid)->isEnabled());
    EXPECT_TRUE(d.Label(2)->isEnabled());
    Click(d.Check3(4));
    QTest::mouseClick(d.OkButton(), Qt::LeftButton);
    // The rules to play by and the stored choices differ here on purpose: without partners there
    // is no team bid to enforce, so the rule is 0, while `CHECKBID` keeps the tick as 1.
    EXPECT_EQ(d.Rules().MinimumTeamBidOn, 0);
    EXPECT_EQ(d.Rules().PlayWithPartners, 0);
    EXPECT_EQ(Stored(t.store, "CHECKBID"), "1");
    EXPECT_EQ(Stored(t.store, "4"), "0");
}

TEST(HouseRulesDialog, OnlyOkClosesIt) {
    DialogFixture t;
    QTest::keyClick(&t.dialog, Qt::Key_Escape);
    EXPECT_TRUE(t.dialog.isVisible());
    // `close()` returns false when the window refuses the close event. Escape takes another way,
    // through the dialog's reject, so both are tried.
    EXPECT_FALSE(t.dialog.close());
    EXPECT_TRUE(t.dialog.isVisible());
    EXPECT_FALSE(t.dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(t.dialog.windowFlags().testFlag(Qt::WindowSystemMenuHint));
    // OK writes `FLAG`, so an empty value shows that the refused attempts stored nothing.
    EXPECT_EQ(Stored(t.store, "FLAG"), "");
}

TEST(HouseRulesDialog, ChooseWaitsForOkAndHelpAsksForItsTopic) {
    MemorySettingsStore store;
    QWidget main;
    main.show();
    int helpTopic = 0;
    bool overMain = false;
    // `Choose` returns only after OK, so the clicks must be set up before it is called. The parent
    // is compared in here, while the dialog is certain to exist. Help comes before OK to show that
    // asking for it leaves the dialog open.
    const ModalAnswer<HouseRulesDialog> answer([&](HouseRulesDialog& dialog) {
        overMain = dialog.parentWidget() == &main;
        QTest::mouseClick(dialog.HelpButton(), Qt::LeftButton);
        Click(dialog.Check3(8));
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    });
    const HouseRules rules =
        HouseRulesDialog::Choose(store, &main, [&](int topic) { helpTopic = topic; });
    EXPECT_EQ(answer.Failure(), "");
    EXPECT_TRUE(overMain);
    EXPECT_EQ(helpTopic, 100);
    EXPECT_EQ(rules.HighBidderLeads, 1);
    EXPECT_EQ(Stored(store, "8"), "1");
}

// At a larger table the captions grow with the dialog, and shrink back with it.
TEST(HouseRulesDialog, ItsCaptionsFollowTheTablesScale) {
    DialogFixture t;
    HouseRulesDialog& d = t.dialog;
    const std::array<QWidget*, 3> captions{d.Label(1), d.Check3(4), d.Check1(0)};
    // Taken before any scaling, as the base for both rounds. Going to 2.0 and then back to 1.0
    // catches a size worked out from the current font: multiplying that by 1.0 would leave the
    // captions at double size.
    const qreal designed = d.Label(1)->font().pointSizeF();
    for (const double factor : {2.0, 1.0}) {
        ShowWindowAtScale(&d, TableScale(factor));
        for (const QWidget* caption : captions) {
            EXPECT_EQ(caption->font().pointSizeF(), designed * factor) << factor;
            EXPECT_TRUE(caption->font().bold());
        }
    }
}

}  // namespace
}  // namespace trumbello
