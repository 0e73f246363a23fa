/*
 * Opens the options dialog, works its widgets as a player would, and compares three things: what
 * the controls show, what lands in the settings store, and what Preferences() returns. Most tests
 * share a fixture that holds a store in memory. They write stored values first, open the dialog on
 * them, change controls, close it and read both results. The order matters, as the dialog is
 * filled from the store when it is opened and the results are read after closing. The placement
 * test needs only a position, and the last test uses a real settings file that a separate process
 * reads back.
 */
#include "settings/qt/options_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "qt/modal_answer.h"
#include "qt/next_run.h"
#include "settings/memory_settings_store.h"
#include "settings/qt/ini_settings_store.h"

namespace trumbello {
namespace {

using testing_support::ModalAnswer;
using testing_support::ReadInNextRun;

// The texts in index order, so comparing with a list checks the order and the number of choices as
// well as their wording.
QStringList Items(const QComboBox& box) {
    QStringList items;
    for (int i = 0; i < box.count(); ++i) items << box.itemText(i);
    return items;
}

struct OptionsFixture {
    // Shows the dialog without blocking, so a test can go on to work its controls; the isVisible()
    // checks on child widgets also need the dialog itself shown. A second call deletes the dialog
    // of the first, so a reference returned earlier must not be used afterwards. The store stays,
    // so the new dialog sees what the old one stored.
    SpadesOptions& Open(OptionsOpening opening = {}) {
        dialog = std::make_unique<SpadesOptions>(store, std::move(opening));
        dialog->show();
        return *dialog;
    }
    std::string Stored(std::string_view section, std::string_view key) const {
        return store.Read("Grovane", section, key);
    }

    // Declared before the dialog, so that it is destroyed after it: members go in reverse order.
    MemorySettingsStore store;
    std::unique_ptr<SpadesOptions> dialog;
};

TEST(SpadesOptions, FirstOpeningShowsEveryControlWithItsFirstChoice) {
    OptionsFixture t;
    const SpadesOptions& d = t.Open();
    EXPECT_EQ(d.windowTitle(), "Options");
    EXPECT_FALSE(d.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(d.Label3()->text(), "Nickname to be Known As");
    EXPECT_EQ(d.Text1()->text(), "");
    EXPECT_EQ(d.Text1()->maxLength(), 8);
    EXPECT_TRUE(d.Text1()->isEnabled());
    EXPECT_FALSE(d.NicknameLocked()->isVisible());
    // The numbers are the arguments for Check1(), not positions in this list: there is no entry
    // for 2.
    const std::vector<std::pair<int, QString>> boxes = {{0, "Play Sounds"},
                                                        {1, "Allow Watching"},
                                                        {3, "Verify Bids"},
                                                        {4, "Hide Cards from Spectators"},
                                                        {5, "Disable Card Shifting"}};
    for (const auto& [index, caption] : boxes) {
        EXPECT_EQ(d.Check1(index)->text(), caption);
        // With nothing stored only box 1, "Allow Watching", is ticked; the caption in the message
        // tells which box failed.
        EXPECT_EQ(d.Check1(index)->isChecked(), index == 1) << caption.toStdString();
    }
    EXPECT_EQ(d.Option1(0)->text(), "Off");
    EXPECT_EQ(d.Option1(1)->text(), "Regular");
    EXPECT_EQ(d.Option1(2)->text(), "Very Fast");
    EXPECT_TRUE(d.Option1(1)->isChecked());
    EXPECT_EQ(Items(*d.Combo1()), (QStringList{"Black", "Blue", "Charcoal", "Gray", "Green",
                                               "Green Grass", "Lavender", "Red", "White"}));
    EXPECT_FALSE(d.Combo1()->isEditable());
    EXPECT_EQ(d.Combo1()->currentText(), "Black");
    EXPECT_EQ(Items(*d.Combo2()), (QStringList{"Colorful", "Velmora", "Trumbello"}));
    EXPECT_EQ(d.Combo2()->currentText(), "Trumbello");
    EXPECT_EQ(Items(*d.ComputerPlayers()), (QStringList{"Classic", "Expert"}));
    EXPECT_EQ(d.ComputerPlayers()->currentText(), "Classic");
    EXPECT_EQ(Items(*d.Speed()), (QStringList{"Slow", "Normal", "Fast", "Instant"}));
    EXPECT_EQ(d.Speed()->currentText(), "Normal");
    EXPECT_EQ(d.cmdexit()->text(), "OK");
    EXPECT_TRUE(d.cmdexit()->isDefault());
    EXPECT_EQ(d.cmdHelp()->text(), "&Help");
}

TEST(SpadesOptions, OpensWithTheStoredValuesAndTheHostOptionsInForce) {
    OptionsFixture t;
    t.store.Write("Grovane", "Internet", "NickName", "ann~b");
    t.store.Write("Grovane", "Options", "Sound", "1");
    // Numbers other than 0 and 1 are not all read alike: "5" for Verify leaves box 3 unticked,
    // while "2" for Shifting ticks box 5. An Animation of "3", beyond the three buttons 0 to 2,
    // selects "Off".
    t.store.Write("Grovane", "Options", "Verify", "5");
    t.store.Write("Grovane", "Options", "Shifting", "2");
    t.store.Write("Grovane", "Options", "Animation", "3");
    t.store.Write("Grovane", "Options", "TableColor", "Green Grass");
    t.store.Write("Grovane", "Options", "CardBack", "Velmora");
    t.store.Write("Grovane", "Options", "ComputerPlayers", "Expert");
    t.store.Write("Grovane", "Options", "GameSpeed", "slow");
    OptionsOpening opening;
    // These two come from the opening and not from the store. The second is the reverse of its
    // box: WatchingClosed at 1 shows "Allow Watching" unticked.
    opening.InForce.HideFromSpectators = 1;
    opening.InForce.WatchingClosed = 1;
    const SpadesOptions& d = t.Open(opening);
    EXPECT_EQ(d.Text1()->text(), "ann~b");
    EXPECT_TRUE(d.Check1(0)->isChecked());
    EXPECT_FALSE(d.Check1(1)->isChecked());
    EXPECT_FALSE(d.Check1(3)->isChecked());
    EXPECT_TRUE(d.Check1(4)->isChecked());
    EXPECT_TRUE(d.Check1(5)->isChecked());
    EXPECT_TRUE(d.Option1(0)->isChecked());
    EXPECT_EQ(d.Combo1()->currentText(), "Green Grass");
    EXPECT_EQ(d.Combo2()->currentText(), "Velmora");
    EXPECT_EQ(d.ComputerPlayers()->currentText(), "Expert");
}

TEST(SpadesOptions, TypedNicknameIsStoredLoweredWithItsTildeAndUsedWithAPlus) {
    OptionsFixture t;
    SpadesOptions& d = t.Open();
    // The limit of 8 counts characters, not bytes: the first letter takes two bytes in UTF-8 but
    // one place, so the ninth character typed, the "Y", is dropped.
    QTest::keyClicks(d.Text1(), QString::fromUtf8("\xC3\x84nn~BOBBY"));
    EXPECT_EQ(d.Text1()->text(), QString::fromUtf8("\xC3\x84nn~BOBB"));
    QTest::mouseClick(d.cmdexit(), Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    // Lowering covers letters outside ASCII too. The tilde is kept in the store, and only the name
    // in use has a plus in its place.
    EXPECT_EQ(t.Stored("Internet", "NickName"), "\xC3\xA4nn~bobb");
    EXPECT_EQ(d.Preferences().Nickname, "\xC3\xA4nn+bobb");
}

TEST(SpadesOptions, EmptiedNicknameIsUsedAsNoname) {
    OptionsFixture t;
    t.store.Write("Grovane", "Internet", "NickName", "ann");
    SpadesOptions& d = t.Open();
    d.Text1()->clear();
    d.accept();
    EXPECT_EQ(t.Stored("Internet", "NickName"), "");
    EXPECT_EQ(d.Preferences().Nickname, "noname");
}

TEST(SpadesOptions, UnknownStoredNamesShowAndStoreTheFallbacks) {
    OptionsFixture t;
    t.store.Write("Grovane", "Options", "TableColor", "Mauve");
    t.store.Write("Grovane", "Options", "CardBack", "Roses");
    SpadesOptions& d = t.Open();
    EXPECT_EQ(d.Combo1()->currentText(), "Black");
    EXPECT_EQ(d.Combo2()->currentText(), "Trumbello");
    // Closed without touching either list: the fallbacks shown are written over the unknown names.
    QTest::mouseClick(d.cmdexit(), Qt::LeftButton);
    EXPECT_EQ(t.Stored("Options", "TableColor"), "Black");
    EXPECT_EQ(t.Stored("Options", "CardBack"), "Trumbello");
    EXPECT_EQ(d.Preferences().TableBackground.Colour, (Rgb{0, 0, 0}));
    EXPECT_EQ(d.Preferences().CardBackImage, 58);
}

TEST(SpadesOptions, ClosingStoresEveryControlAndPutsItInForce) {
    OptionsFixture t;
    SpadesOptions& d = t.Open();
    d.Check1(0)->setChecked(true);
    // Unticking this box must give WatchingClosed the value 1 below, as the two have opposite
    // senses.
    d.Check1(1)->setChecked(false);
    d.Check1(3)->setChecked(true);
    d.Check1(4)->setChecked(true);
    d.Check1(5)->setChecked(true);
    d.Option1(2)->setChecked(true);
    d.Combo1()->setCurrentText("Lavender");
    d.Combo2()->setCurrentText("Colorful");
    d.ComputerPlayers()->setCurrentText("Expert");
    EXPECT_TRUE(d.PortMapping()->isChecked());  // on unless turned off
    d.PortMapping()->setChecked(false);
    d.Speed()->setCurrentText("Instant");
    // Escape closes the dialog as "OK" does.
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(t.Stored("Options", "Sound"), "1");
    EXPECT_EQ(t.Stored("Options", "Verify"), "1");
    EXPECT_EQ(t.Stored("Options", "Shifting"), "1");
    // The number of the chosen button: Option1(2), "Very Fast", is stored as "2".
    EXPECT_EQ(t.Stored("Options", "Animation"), "2");
    EXPECT_EQ(t.Stored("Options", "TableColor"), "Lavender");
    EXPECT_EQ(t.Stored("Options", "CardBack"), "Colorful");
    EXPECT_EQ(t.Stored("Options", "ComputerPlayers"), "Expert");
    EXPECT_EQ(t.Stored("Options", "PortMapping"), "0");
    EXPECT_EQ(t.Stored("Options", "GameSpeed"), "Instant");
    const PlayerPreferences& in = d.Preferences();
    EXPECT_EQ(in.PortMapping, 0);
    EXPECT_EQ(in.SoundsOn, 1);
    EXPECT_EQ(in.VerifyBids, 1);
    EXPECT_EQ(in.DisableShifting, 1);
    EXPECT_EQ(in.AnimationMode, 2);
    EXPECT_EQ(in.CardBackImage, 57);
    EXPECT_EQ(in.TableBackground.Colour, (Rgb{150, 0, 190}));
    // The two host options are looked for only in the preferences returned, not among the stored
    // values above.
    EXPECT_EQ(in.HideFromSpectators, 1);
    EXPECT_EQ(in.WatchingClosed, 1);
    EXPECT_EQ(in.ExpertComputers, 1);
    EXPECT_EQ(in.Speed, GameSpeed::Instant);
}

// The table port shows the stored one (702 for a bad one), takes nothing
// outside 1..65535, and names the port this run uses when that differs.
TEST(SpadesOptions, TheTablePortIsShownCheckedAndStored) {
    OptionsFixture t;
    t.store.Write("Grovane", "Options", "TablePort", "port");
    OptionsOpening opening;
    opening.PortInUse = 7020;
    SpadesOptions& d = t.Open(opening);
    EXPECT_EQ(d.TablePort()->value(), 702);
    EXPECT_EQ(d.TablePort()->minimum(), 1);
    EXPECT_EQ(d.TablePort()->maximum(), 65535);
    // The field shows 702 while the run uses 7020, so the note is visible.
    EXPECT_TRUE(d.PortInUse()->isVisible());
    EXPECT_EQ(d.PortInUse()->text(), "In use now: port 7020");
    // The spin box brings a value beyond its range to the nearest end, so 70000 becomes 65535.
    d.TablePort()->setValue(70000);
    EXPECT_EQ(d.TablePort()->value(), 65535);
    d.TablePort()->setValue(7020);
    d.accept();
    EXPECT_EQ(t.Stored("Options", "TablePort"), "7020");
    EXPECT_EQ(d.Preferences().TablePort, 7020);

    // The store now holds 7020 from the closing above, the same as the port in use, so the note
    // has nothing to tell. This opening replaces the dialog that d refers to.
    OptionsOpening same;
    same.PortInUse = 7020;
    EXPECT_FALSE(t.Open(same).PortInUse()->isVisible());
}

// Each language by its own name, the stored one chosen, and the note that the
// choice waits for the next start.
TEST(SpadesOptions, TheLanguageIsShownByItsOwnNameAndStoredByItsCode) {
    OptionsFixture t;
    t.store.Write("Grovane", "Options", "Language", "fr");
    SpadesOptions& d = t.Open();
    EXPECT_EQ(Items(*d.Language()),
              (QStringList{"System", "English", "Deutsch", QString::fromUtf8("Français")}));
    // The index follows the list above: "fr" is entry 3, and entry 2, "Deutsch", is stored below
    // as "de".
    EXPECT_EQ(d.Language()->currentIndex(), 3);
    // Found by its object name, which this test therefore relies on.
    const auto& note = *d.findChild<QLabel*>("languageNote");
    EXPECT_TRUE(note.isVisible());
    EXPECT_TRUE(note.text().contains("next start"));
    d.Language()->setCurrentIndex(2);
    d.accept();
    EXPECT_EQ(t.Stored("Options", "Language"), "de");
    // A code that is none of the languages offered falls back to entry 0, "System".
    t.store.Write("Grovane", "Options", "Language", "xx");
    EXPECT_EQ(t.Open().Language()->currentIndex(), 0);
}

TEST(SpadesOptions, WhileConnectedOnlyTheNicknameIsLocked) {
    OptionsFixture t;
    t.store.Write("Grovane", "Internet", "NickName", "ann");
    OptionsOpening opening;
    opening.Connected = true;
    SpadesOptions& d = t.Open(opening);
    EXPECT_FALSE(d.Text1()->isEnabled());
    EXPECT_FALSE(d.Label3()->isEnabled());
    EXPECT_TRUE(d.NicknameLocked()->isVisible());
    EXPECT_EQ(d.NicknameLocked()->text(), "Leave the table and the lobby to change it.");
    EXPECT_TRUE(d.Check1(0)->isEnabled());
    EXPECT_TRUE(d.Combo1()->isEnabled());
    d.Check1(0)->setChecked(true);
    d.accept();
    // Closing while the field is locked leaves the stored nickname as it was, though the other
    // choices are still taken.
    EXPECT_EQ(t.Stored("Internet", "NickName"), "ann");
    EXPECT_EQ(d.Preferences().SoundsOn, 1);
}

TEST(SpadesOptions, HelpOpensTopic80) {
    OptionsFixture t;
    std::vector<int> topics;
    OptionsOpening opening;
    opening.ShowHelp = [&topics](int topic) { topics.push_back(topic); };
    SpadesOptions& d = t.Open(std::move(opening));
    QTest::mouseClick(d.cmdHelp(), Qt::LeftButton);
    // Comparing the whole list also shows that one click asks for help once.
    EXPECT_EQ(topics, std::vector<int>{80});
    EXPECT_TRUE(d.isVisible());
}

TEST(SpadesOptions, OpensBesideTheMainWindowElseTheLobbyElseTopLeft) {
    QWidget main;
    QWidget lobby;
    main.setGeometry(200, 100, 640, 480);
    lobby.setGeometry(300, 150, 640, 480);
    main.show();
    lobby.show();
    MemorySettingsStore store;
    // The dialog is never shown here, so its place must already be set when the constructor
    // returns.
    const auto placeWith = [&store](const QWidget* mainWindow, const QWidget* lobbyWindow) {
        OptionsOpening opening;
        opening.MainWindow = mainWindow;
        opening.LobbyWindow = lobbyWindow;
        return SpadesOptions(store, opening).pos();
    };
    // The offset is added to the window's pos(): with the main window at (200, 100) the dialog
    // opens at (387, 180).
    EXPECT_EQ(placeWith(&main, &lobby), main.pos() + QPoint(187, 80));
    // Qt still counts a minimized window as visible, so isVisible() alone would not send the
    // dialog to the lobby.
    main.showMinimized();
    EXPECT_EQ(placeWith(&main, &lobby), lobby.pos() + QPoint(130, 63));
    lobby.hide();
    EXPECT_EQ(placeWith(&main, &lobby), main.screen()->geometry().topLeft());
    EXPECT_EQ(placeWith(nullptr, nullptr), main.screen()->geometry().topLeft());
}

TEST(SpadesOptions, EditRunsModallyAndTheNextRunReadsTheChoices) {
    const QTemporaryDir dir;
    const QString path = dir.filePath("trumbello.ini");
    IniSettingsStore store(path);
    // A value the dialog has no control for; it must still be in the file after the choices are
    // stored.
    store.Write("Grovane", "Options", "LastIp", "10.0.0.7");
    // Prepared before Edit() is called, as that call returns only once the dialog is closed, and
    // this function is what closes it.
    const ModalAnswer<SpadesOptions> answer([](SpadesOptions& d) {
        QTest::keyClicks(d.Text1(), "Zed~Q");
        d.Check1(0)->setChecked(true);
        d.Combo1()->setCurrentText("White");
        // Return in the nickname field presses the default button, "OK".
        QTest::keyClick(d.Text1(), Qt::Key_Return);
    });
    const PlayerPreferences in = SpadesOptions::Edit(store, {});
    EXPECT_EQ(answer.Failure(), "");
    EXPECT_EQ(in.Nickname, "zed+q");
    EXPECT_EQ(in.SoundsOn, 1);
    // Read by another process, so the choices must have reached the file itself while this store
    // is still open.
    EXPECT_EQ(ReadInNextRun(path, "Grovane", "Internet", "NickName"), "zed~q");
    EXPECT_EQ(ReadInNextRun(path, "Grovane", "Options", "Sound"), "1");
    EXPECT_EQ(ReadInNextRun(path, "Grovane", "Options", "TableColor"), "White");
    EXPECT_EQ(ReadInNextRun(path, "Grovane", "Options", "LastIp"), "10.0.0.7");
    // A new store on the same file must give equal preferences in full: the stored "zed~q" has to
    // be read as "zed+q" again.
    EXPECT_EQ(ReadPreferences(IniSettingsStore(path)), in);
}

}  // namespace
}  // namespace trumbello
