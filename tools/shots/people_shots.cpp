/*
 * Runs several table programs in one process and saves pictures of a game with people and a
 * spectator. SavePeopleAtTheTable brings in one Seat after another, waiting until the host's state
 * shows each newcomer, and then hands all three to SaveMidHand for the later pictures. WaitUntil
 * turns the event loop they share; a wait that runs out of time ends the run with false.
 */
#include "people_shots.h"

#include <QDir>
#include <QTcpServer>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "net/host_controls.h"
#include "settings/memory_settings_store.h"
#include "table/form_main.h"
#include "table/icon_image.h"
#include "table/table_session.h"

namespace trumbello {
namespace {

constexpr int kWaitMilliseconds = 10000;
constexpr int kTicksMilliseconds = 2500;  // the host's indicators follow every 2 seconds

class Answers : public Prompts {
  public:
    bool AskYesNo(std::string_view, int) override { return true; }
    // Makes bob the partner, and the wait after StartGame counts on him holding seat 2.
    SelectPlayersChoice SelectPlayers(const std::vector<std::string>&, std::string_view) override {
        return {.BluePartner = "bob", .Red = {}};
    }
};

// One program at the table: its window, its settings and its session.
struct Seat {
    Seat(CardPictures& pictures, SoundPlayer& sounds, const std::string& nickname)
        : window(pictures, sounds), session(window, answers, settings, 20261214) {
        session.SetNickname(nickname);
        window.show();
    }

    const GameState& State() { return session.GetTable().State; }

    // The session is built from the three fields above it, so it has to stay last.
    Answers answers;
    MemorySettingsStore settings;
    FormMain window;
    TableSession session;
};

// Looks at the condition before each of at most 200 waits of 50 ms and once more at the end, so a
// change during the last wait still counts.
bool WaitUntil(const std::function<bool()>& done) {
    for (int waited = 0; waited < kWaitMilliseconds && !done(); waited += 50) QTest::qWait(50);
    return done();
}

// Entry 0 belongs to no seat and is left out; a value of 0 or less is no card.
int CardsOnTheTrick(const GameState& state) {
    return static_cast<int>(std::count_if(state.TrickCards.begin() + 1, state.TrickCards.end(),
                                          [](Card card) { return card > 0; }));
}

// The game plays on by itself while eve watches bob's hand; bob then drops
// out and comes back to his seat in the middle of the hand.
bool SaveMidHand(Seat& host, Seat& bob, Seat& eve, const std::string& address, const QDir& folder) {
    RequestToWatch(eve.session.GetTable(), "bob");
    host.session.SetAutoPlayOption(true);
    bob.session.SetAutoPlayOption(true);
    // Asks eve's own state, not the host's, because her window is the one pictured. Two cards on
    // the trick show it half played.
    if (!WaitUntil([&] {
            return eve.State().Stage.TricksTaken() >= 4 && CardsOnTheTrick(eve.State()) == 2;
        }))
        return false;
    bool saved = eve.window.grab().save(folder.filePath("spectator-midhand.png"));
    bob.session.Disconnect();
    // Without this the computer would play bob's turn on his return, and the picture needs it
    // still open.
    bob.session.SetAutoPlayOption(false);
    // Bob joins again only after the host has given his seat to a computer player.
    if (!WaitUntil([&] { return host.State().Seats[2].Kind == SeatKind::Computer; })) return false;
    bob.session.Join(address);
    const auto bobToPlay = [&] {
        const GameState& state = bob.State();
        return state.MySeat == 2 && state.Client.TurnHeard && state.CurrentSeat == 2 &&
               state.Stage.InPlay();
    };
    if (!WaitUntil(bobToPlay)) return false;
    QTest::qWait(200);
    return bob.window.grab().save(folder.filePath("returned-player.png")) && saved;
}

int FreePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

}  // namespace

bool SavePeopleAtTheTable(CardPictures& pictures, SoundPlayer& sounds, const QDir& folder) {
    const int port = FreePort();
    Seat host(pictures, sounds, "you");
    host.session.GetTable().State.TablePort = port;
    host.session.HostTable();
    const std::string address = "127.0.0.1:" + std::to_string(port);

    Seat bob(pictures, sounds, "bob");
    bob.session.Join(address);
    if (!WaitUntil([&] { return host.State().Seats[2].Kind == SeatKind::Human; })) return false;
    host.session.StartGame();
    if (!WaitUntil([&] { return bob.State().MySeat == 2 && host.session.Idle(); })) return false;

    Seat eve(pictures, sounds, "eve");
    eve.session.Join(address);
    if (!WaitUntil([&] { return host.State().Seats[5].Kind == SeatKind::Human; })) return false;
    // Gives the host's indicators one full round to show the spectator before the eye is looked
    // for.
    QTest::qWait(kTicksMilliseconds);

    auto* eye = host.window.findChild<IconImage*>("Kibitz");
    if (eye == nullptr || !eye->isVisible()) return false;
    // Press and release are sent apart so that the picture is taken while the eye is held.
    QTest::mousePress(eye, Qt::LeftButton);
    QTest::qWait(200);
    bool saved = host.window.grab().save(folder.filePath("people-at-the-table.png"));
    QTest::mouseRelease(eye, Qt::LeftButton);
    saved = eve.window.grab().save(folder.filePath("spectator.png")) && saved;
    saved = SaveMidHand(host, bob, eve, address, folder) && saved;
    // The guests leave first, while the host is still there to notice, and then the host closes.
    eve.session.Disconnect();
    bob.session.Disconnect();
    host.session.CloseAll();
    return saved;
}

}  // namespace trumbello
