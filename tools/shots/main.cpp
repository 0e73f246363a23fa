// trumbello-shots: plays the opening of a game in a real table window and
// saves pictures of it in bidding, passing and trick play. Run it under a
// display (scripts/screenshots.sh uses Xvfb); the folder is its argument.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <algorithm>

#include "claim_shots.h"
#include "engine/game_state.h"
#include "engine/packet_sink.h"
#include "engine/trick_play.h"
#include "extras/about_box.h"
#include "extras/help_viewer.h"
#include "extras/news_window.h"
#include "extras/start_up_window.h"
#include "people_shots.h"
#include "settings/memory_settings_store.h"
#include "settings/qt/house_rules_dialog.h"
#include "settings/qt/options_dialog.h"
#include "table/card_image.h"
#include "table/card_pictures.h"
#include "table/form_main.h"
#include "table/game_settings_window.h"
#include "table/hand_report.h"
#include "table/score_sheet.h"
#include "table/select_players_window.h"
#include "table/sound_player.h"
#include "table/table_session.h"
#include "ui/program_language.h"

namespace {

using namespace trumbello;

class ShotPrompts : public Prompts {
  public:
    bool AskYesNo(std::string_view, int) override { return true; }
    // Switches passing on with three cards and keeps the other rules, so that the game reaches the
    // passing stage. The count matches the three slots main clicks there.
    HouseRules ChooseHouseRules(const HouseRules& last) override {
        HouseRules rules = last;
        rules.PassingOn = 1;
        rules.PassCount = 3;
        return rules;
    }
};

// The shown button of that object name: captions change with the language.
QPushButton* ButtonNamed(const QWidget& window, const QString& name) {
    for (QPushButton* button : window.findChildren<QPushButton*>(name)) {
        if (button->isVisible()) return button;
    }
    // Null means that no such button is on view; main relies on this to learn whether passButton
    // is still there for a second click.
    return nullptr;
}

// The wait comes before the test: 50 ms of events let the last click take effect, so a session
// still idle from before the click is less easily taken for one that has finished.
void Settle(const TableSession& session) {
    do {
        QTest::qWait(50);
    } while (!session.Idle());
}

// The 200 ms let layout and painting catch up before the window is grabbed. False when the file
// cannot be written.
bool Save(QWidget& window, const QDir& folder, const QString& name) {
    QTest::qWait(200);
    return window.grab().save(folder.filePath(name));
}

// The first visible window of that kind, e.g. the score sheet the button opened.
template <typename Window>
Window* Shown() {
    // Hidden windows are passed over. With two visible windows of one kind, the first in Qt's list
    // is taken, so a window is best hidden once it has been pictured.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

template <typename Window>
bool SaveShown(const QDir& folder, const QString& name) {
    Window* window = Shown<Window>();
    // The null test comes first, so a window that did not open counts as a failed picture and is
    // not dereferenced.
    return window != nullptr && Save(*window, folder, name);
}

// The table as it fills a large screen, then back at its designed size.
bool SaveLarge(FormMain& window, const QDir& folder, const QString& name) {
    window.setGeometry(window.screen()->availableGeometry());
    // The result is kept so that the window gets its size back whether or not the picture was
    // saved.
    const bool saved = Save(window, folder, name);
    window.resize(window.minimumSize());
    QTest::qWait(200);
    return saved;
}

// The windows around the table, each opened as the player opens it.
bool SaveOtherWindows(FormMain& window, TableSession& session, SettingsStore& settings,
                      const QDir& folder) {
    // Each picture is taken on the left of && and the flag stands on the right. One failure
    // therefore does not keep the later pictures from being taken, and the flag, once false, stays
    // false.
    bool saved = true;
    QTest::mouseClick(ButtonNamed(window, "autoPlayButton"), Qt::LeftButton);
    // Waits on the stage of the hand, not on the session being idle, because the hand report is
    // looked for as soon as play is over.
    while (session.GetTable().State.Stage.TrickUnderWay()) {
        QTest::qWait(50);
    }
    Settle(session);
    saved = SaveShown<HandReport>(folder, "hand-report.png") && saved;
    QTest::mouseClick(ButtonNamed(window, "scoreButton"), Qt::LeftButton);
    saved = SaveShown<ScoreSheet>(folder, "score-sheet.png") && saved;
    // Hidden so that SaveScoreGraph, which looks for a visible score sheet later, does not find
    // this one left open.
    Shown<ScoreSheet>()->hide();
    // The entry is found by its place, the third of the first menu, since captions change with the
    // language. An entry put in before it would change which window opens here.
    window.findChild<QMenuBar*>()->actions().at(0)->menu()->actions().at(2)->trigger();
    saved = SaveShown<GameSettingsWindow>(folder, "game-settings.png") && saved;

    // This dialog and the ones below are opened with show, not exec, so that control comes back
    // here at once and the picture can be taken. Each is a local object parented to the window; it
    // is destroyed first, at the end of this function, and so leaves its parent in time.
    HouseRulesDialog rules(settings, &window);
    rules.show();
    saved = Save(rules, folder, "house-rules.png") && saved;
    rules.hide();
    const std::vector<std::string> candidates{"dan", "ann", "bob", "R2D2"};
    SelectPlayersWindow select(candidates, "host", ProposedChoice(candidates), &window);
    select.show();
    saved = Save(select, folder, "select-players.png") && saved;
    select.hide();
    SpadesOptions options(settings, {PlayerPreferences{}, false, &window, nullptr, {}}, &window);
    options.show();
    saved = Save(options, folder, "options.png") && saved;
    // Another installed deck chosen, its preview in view.
    options.CardDeck()->setCurrentIndex(
        options.CardDeck()->findData(QStringLiteral("svg-dondorf")));
    saved = Save(options, folder, "options-decks.png") && saved;
    options.hide();

    window.ShowHelp(10);
    saved = SaveShown<HelpViewer>(folder, "help.png") && saved;
    AboutBox about(&window);
    about.ShowBeside(&window, nullptr);
    saved = Save(about, folder, "about.png") && saved;
    NewsWindow news;
    news.ShowAnew();
    QTest::qWait(500);
    saved = Save(news, folder, "news.png") && saved;
    StartUpWindow startUp;
    startUp.show();
    return Save(startUp, folder, "start-up.png") && saved;
}

// The score sheet with its graph after several hands, played by the computer
// player's logic at the instant speed.
bool SaveScoreGraph(FormMain& window, TableSession& session, const QDir& folder) {
    const GameState& state = session.GetTable().State;
    // Counts line ends in the partnership history, so a history of six ended lines counts as six
    // hands.
    const auto hands = [&state] {
        return std::count(state.PartnershipHistory.begin(), state.PartnershipHistory.end(), '\n');
    };
    window.SetSpeed(GameSpeed::Instant);
    session.SetAutoPlayOption(true);
    // Stops at six hands, at the end of the game or after 120000 ms, that is 2400 waits of 50 ms,
    // whichever comes first. The sheet is pictured in each case.
    for (int waited = 0; waited < 120000 && hands() < 6 && !state.GameOver; waited += 50) {
        QTest::qWait(50);
    }
    // Auto play is switched off before Settle, so that the session can come to rest at the
    // player's next turn and the game does not run on behind the score sheet.
    session.SetAutoPlayOption(false);
    window.SetSpeed(GameSpeed::Normal);
    Settle(session);
    QTest::mouseClick(ButtonNamed(window, "scoreButton"), Qt::LeftButton);
    const bool saved = SaveShown<ScoreSheet>(folder, "score-graph.png");
    Shown<ScoreSheet>()->hide();
    return saved;
}

// The host's Host Options window, opened by a right click on the who list.
bool SaveHostOptions(TableSession& session, const QDir& folder) {
    session.WhoListGesture();
    return Save(session.HostOptions(), folder, "host-options.png");
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    InstallTranslations(app, QLocale::system());
    const QDir folder(argc > 1 ? argv[1] : ".");
    CardPictures pictures;
    SoundPlayer sounds;
    sounds.SetEnabled(false);
    FormMain window(pictures, sounds);
    ShotPrompts prompts;
    MemorySettingsStore settings;
    // The session is given the window, prompts and settings by name and is declared after them, so
    // it is destroyed while they still exist.
    TableSession session(window, prompts, settings, 20261213);
    session.SetNickname("you");
    session.GetTable().State.TablePort = 0;  // any free port: nobody joins
    const GameState& state = session.GetTable().State;
    window.show();
    QTest::qWait(300);

    QTest::mouseClick(ButtonNamed(window, "startButton"), Qt::LeftButton);
    Settle(session);
    bool saved = Save(window, folder, "bidding.png");
    saved = SaveLarge(window, folder, "bidding-large.png") && saved;

    QTest::mouseClick(ButtonNamed(window, "showCardsButton"), Qt::LeftButton);
    // Takes the first combo box found in the window. The bid is chosen by its text, so "4" has to
    // be among the entries before the bid button is clicked.
    window.findChild<QComboBox*>()->setCurrentText("4");
    QTest::mouseClick(ButtonNamed(window, "bidButton"), Qt::LeftButton);
    Settle(session);
    // Three clicks on three different slots, as many cards as ShotPrompts sets for the pass.
    for (const int slot : {0, 4, 8}) QTest::mouseClick(window.HandImage(slot), Qt::LeftButton);
    saved = Save(window, folder, "passing.png") && saved;

    QTest::mouseClick(ButtonNamed(window, "passButton"), Qt::LeftButton);
    Settle(session);
    // The same button may be shown again after the pass, and is then clicked once more. The test
    // for null covers the case where it has gone.
    if (QPushButton* ok = ButtonNamed(window, "passButton")) QTest::mouseClick(ok, Qt::LeftButton);
    Settle(session);
    // Up to three cards are played, fewer if the turn does not come back to the player after
    // Settle.
    for (int played = 0; played < 3 && state.LocalTurn; ++played) {
        const HandArray& hand = state.Hands[1];
        for (int slot = 0; slot < 13; ++slot) {
            // An empty slot holds no positive card and is skipped before the rules are asked about
            // it.
            if (hand[slot] <= 0 || !IsLegalCard(state, hand[slot])) continue;
            QTest::mouseClick(window.HandImage(slot), Qt::LeftButton);
            QTest::mouseDClick(window.HandImage(slot), Qt::LeftButton);
            // One card for each turn: the hand and the legal cards have to be looked at anew once
            // the others have played.
            break;
        }
        Settle(session);
    }
    const HandArray& hand = state.Hands[1];
    // Searches from slot 12 down, so the card clicked for the picture is the last legal one, where
    // the loop above took the first. If none is legal, nothing is clicked and the table is
    // pictured as it stands.
    for (int slot = 12; slot >= 0; --slot) {
        if (hand[slot] > 0 && IsLegalCard(state, hand[slot])) {
            QTest::mouseClick(window.HandImage(slot), Qt::LeftButton);
            break;
        }
    }
    saved = Save(window, folder, "trick-play.png") && saved;
    saved = SaveLarge(window, folder, "trick-play-large.png") && saved;
    saved = SaveHostOptions(session, folder) && saved;
    saved = SaveOtherWindows(window, session, settings, folder) && saved;
    // Comes after the other pictures of this table, because it plays several hands on and leaves
    // the earlier position behind.
    saved = SaveScoreGraph(window, session, folder) && saved;
    // This call and the next build tables of their own and share only the card pictures and the
    // sounds with the window above.
    saved = SavePeopleAtTheTable(pictures, sounds, folder) && saved;
    saved = SaveClaimAndReview(pictures, sounds, folder) && saved;
    return saved ? 0 : 1;
}
