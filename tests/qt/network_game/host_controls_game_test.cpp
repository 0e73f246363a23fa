// The host's controls on a real table: the host runs here, with its real
// table window offscreen; the people at the table are separate copies of the
// program, or a bare socket speaking the packet format, on 127.0.0.1.

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTcpSocket>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hosted_window.h"
#include "net/held_kicks.h"
#include "net/host_controls.h"
#include "raw_client.h"
#include "table/chat_log.h"
#include "wire/packet_codec.h"
#include "wire/packet_stream.h"

namespace trumbello {
namespace {

using testing_support::Copy;
using testing_support::GameOverWithItsHistory;
using testing_support::HostedWindow;
using testing_support::kGameMilliseconds;
using testing_support::RawClient;
using testing_support::Waited;

constexpr int kWaitMilliseconds = 20000;

// A person at the table through a bare socket: it joins as the program would
// and keeps every packet the host sends it.
class BareClient {
  public:
    // The handler is connected before the socket dials, so no data can arrive unread. Dialling
    // returns at once; the connection is made later, while the event loop runs.
    BareClient(int port, const std::string& name) : name_(name) {
        QObject::connect(&socket_, &QTcpSocket::readyRead, [this] { Read(); });
        socket_.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
    }

    // Waits for "TELLME" and answers it with "MYSTATUS".
    bool Join() {
        // The seat starts at 0 and becomes positive when Read() handles "TELLME". That packet also
        // brings the connection number sent back here, so the answer can't go out earlier.
        if (!Waited([this] { return seat_ > 0; })) return false;
        Send("MYSTATUS", "", {"127.0.0.1", name_, std::to_string(connection_)});
        return true;
    }
    // The fields fill Params from slot 0, so there may be no more of them than Params has slots.
    // Seat and connection are 0 until "TELLME" has come, which is why tests call Join() first.
    void Send(const std::string& command, const std::string& text = {},
              const std::vector<std::string>& fields = {}) {
        GamePacket packet;
        ResetPacket(packet, seat_, connection_);
        packet.Command = command;
        packet.Text = text;
        for (std::size_t slot = 0; slot < fields.size(); ++slot) packet.Params[slot] = fields[slot];
        socket_.write(QByteArray::fromStdString(SerializePacket(packet)));
        socket_.flush();
    }
    // Returns copies, which stay valid when Read() adds packets to the list later.
    std::vector<GamePacket> Received(const std::string& command) const {
        std::vector<GamePacket> found;
        for (const GamePacket& packet : received_) {
            if (packet.Command == command) found.push_back(packet);
        }
        return found;
    }
    std::vector<std::string> ChatLines() const {
        std::vector<std::string> lines;
        for (const GamePacket& packet : Received("PCHAT")) lines.push_back(packet.Text);
        return lines;
    }
    bool Closed() const { return socket_.state() == QAbstractSocket::UnconnectedState; }

  private:
    // One readyRead may bring half a packet or several at once. The stream holds back an
    // unfinished one until more bytes come, and the loop takes out all that are whole. Text that
    // does not parse is passed over and does not show up in Received().
    void Read() {
        stream_.Append(socket_.readAll().toStdString());
        while (const std::optional<std::string> text = stream_.Next()) {
            GamePacket packet;
            if (!ParsePacket(*text, packet).Ok) continue;
            if (packet.Command == "TELLME") {
                // "TELLME" carries the connection number first and the seat second.
                connection_ = std::stoi(packet.Params[0]);
                seat_ = std::stoi(packet.Params[1]);
            }
            received_.push_back(packet);
        }
    }

    std::string name_;
    QTcpSocket socket_;
    PacketStream stream_;
    std::vector<GamePacket> received_;
    int seat_ = 0;
    int connection_ = 0;
};

// Short games, cards that do not move, the instant game speed.
class HostedTable : public HostedWindow {
  protected:
    // The base constructor has already opened the table when this body runs, but nobody has joined
    // it yet.
    HostedTable() : HostedWindow(4242, FormMain::Animation::Off) {
        prompts.rules.TargetScore = 100;
        window.SetSpeed(GameSpeed::Instant);
    }

    // Three copies of the program join as north, west and east, and the game starts.
    void StartWithThreeClients() {
        session.SetAutoPlayOption(true);
        session.SetStartWhen(3);
        // Each copy must be in the who list before the next one starts. That fixes the join order,
        // and with it the seats: the tests count on west being clients[1] and sitting in Seats[3].
        for (const char* name : {"north", "west", "east"}) {
            clients.push_back(Client(name));
            ASSERT_TRUE(Waited([&] { return InWhoList(name); })) << name;
        }
        ASSERT_TRUE(Waited([this] { return state.GameStarted; }));
    }
    // Waits until the cards of a hand are being played.
    bool InTrickPlay() {
        return Waited([this] { return state.Stage.InPlay() && !state.GameOver; },
                      kGameMilliseconds);
    }
    // Compares whole entries. The host's own entry is "@host", not "host".
    bool InWhoList(const std::string& entry) const {
        return std::find(state.WhoList.begin(), state.WhoList.end(), entry) != state.WhoList.end();
    }
    // The host right-clicks `entry` in the who list: the Host Options window opens.
    void OpenHostOptions(const QString& entry) {
        auto* list = window.findChild<QListWidget*>("ListWhosOn");
        ASSERT_NE(list, nullptr);
        // The entry must occur exactly once, or the click could land on somebody else with the
        // same name.
        const QList<QListWidgetItem*> items = list->findItems(entry, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << entry.toStdString();
        list->setCurrentItem(items[0]);
        const QPoint centre = list->visualItemRect(items[0]).center();
        // Item rectangles are in the coordinates of the viewport, so the event goes there and not
        // to the list itself.
        QTest::mouseRelease(list->viewport(), Qt::RightButton, {}, centre);
        ASSERT_TRUE(session.HostOptions().isVisible());
    }
    // ... and presses one of its buttons.
    void UseHostOptions(const QString& entry, HostControl control) {
        OpenHostOptions(entry);
        QPushButton* button = session.HostOptions().Button(control);
        // A click on a disabled button does nothing, so this fails here rather than in some later
        // wait.
        ASSERT_TRUE(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // How often the host's own chat window shows `line`.
    int HostShowsCount(const std::string& line) const {
        const auto* log = window.findChild<ChatLog*>();
        if (log == nullptr) return 0;
        int count = 0;
        // Counts every place where the text occurs, also inside a longer line. Each search starts
        // one character after the last hit, so "aa" is found twice in "aaa". A window without a
        // chat log counts as 0.
        for (std::size_t at = log->Log().find(line); at != std::string::npos;
             at = log->Log().find(line, at + 1)) {
            ++count;
        }
        return count;
    }
    bool HostShows(const std::string& line) const { return HostShowsCount(line) > 0; }
    // The bare client's packets sent so far have all been handled: it sends a
    // "PREP", whose line the host shows for the `count`-th time.
    void RoundTrip(BareClient& bare, int count) {
        // Packets on one connection arrive in the order they were sent, so once this reply shows,
        // the earlier ones are done. The count covers the whole test: the first call passes 1, the
        // next 2, and so on.
        bare.Send("PREP");
        ASSERT_TRUE(Waited([&] { return HostShowsCount("### Ping Reply from bare") == count; }));
    }

    // In join order. As a member of the derived class it is destroyed before the base destructor
    // closes the session, so the copies go first and the host after them.
    std::vector<std::unique_ptr<Copy>> clients;
};

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST_F(HostedTable, AKickInTheMiddleOfAHandClosesThatConnectionAndTheGameGoesOn) {
    StartWithThreeClients();
    // Joins after the game has started, so it takes no player's seat and just hears what the table
    // is told.
    BareClient watcher(port, "watcher");
    ASSERT_TRUE(watcher.Join());
    ASSERT_TRUE(InTrickPlay());

    UseHostOptions("west", HostControl::Kick);

    const std::string kicked = "*** west has been kicked from the game.";
    EXPECT_TRUE(Waited([&] { return Contains(watcher.ChatLines(), kicked); }));
    EXPECT_TRUE(HostShows(kicked));
    EXPECT_FALSE(session.HostOptions().isVisible());
    EXPECT_EQ(state.Seats[3].Kind, SeatKind::Computer);
    EXPECT_FALSE(InWhoList("west"));
    EXPECT_EQ(clients[1]->ExitCodeServing(), 3);  // its table went away before the game was over
    // The computer now plays west's cards, so the game can still reach its end.
    ASSERT_TRUE(Waited([this] { return state.GameOver; }, kGameMilliseconds));
    // Indexes 0 and 2 are north and east, the two copies that were not kicked.
    for (const std::size_t staying : {0U, 2U}) {
        EXPECT_EQ(clients[staying]->ExitCodeServing(), 0) << staying;
        EXPECT_TRUE(GameOverWithItsHistory(clients[staying]->Output())) << staying;
    }
}

TEST_F(HostedTable, APlayerWhoDropsOutInTheMiddleOfAHandAndComesBackGetsTheSeatAgain) {
    StartWithThreeClients();
    ASSERT_TRUE(InTrickPlay());

    clients[1]->Kill();
    ASSERT_TRUE(Waited([this] { return state.Seats[3].Kind == SeatKind::Computer; }));
    // Copied now, because the seat's name is overwritten when west returns. The last check uses it
    // to show that the computer had played under a name of its own.
    const std::string computer = state.Seats[3].Name;
    // The same nickname as before, by which the host knows who is back. HostAnswers says yes to
    // the question and keeps it for the check below.
    auto back = Client("west");

    ASSERT_TRUE(Waited([this] {
        return state.Seats[3].Name == "west" && state.Seats[3].Kind == SeatKind::Human;
    }));
    EXPECT_TRUE(Contains(prompts.questions, "west is back. Give west the seat again?"));
    EXPECT_TRUE(HostShows("### west has been placed into the game."));
    ASSERT_TRUE(Waited([this] { return state.GameOver; }, kGameMilliseconds));
    for (Copy* client : {clients[0].get(), clients[2].get(), back.get()}) {
        EXPECT_EQ(client->ExitCodeServing(), 0);
        const QByteArray output = client->Output();
        // The returned copy missed part of the game, so it is only asked for the end and not for
        // the whole history.
        EXPECT_TRUE(client == back.get() ? output.contains("Game over\n")
                                         : GameOverWithItsHistory(output));
    }
    EXPECT_NE(computer, "west");
}

TEST_F(HostedTable, EveryControlReachesAPlayerAndSoundsSentBackToBackAreRelayedOnce) {
    BareClient bare(port, "bare");
    ASSERT_TRUE(bare.Join());
    ASSERT_TRUE(Waited([this] { return InWhoList("bare"); }));

    for (int request = 0; request < 3; ++request) bare.Send("SREQ", "OHNO");
    // Makes sure the host has handled all three requests; the "PING" after it then makes sure that
    // everything it sent in answer has arrived. Only then does a count of 1 prove that the other
    // two were dropped.
    RoundTrip(bare, 1);
    // The host's "PING" comes after everything it sent before.
    UseHostOptions("bare", HostControl::Ping);
    ASSERT_TRUE(Waited([&] { return !bare.Received("PING").empty(); }));
    EXPECT_EQ(bare.Received("SOUND").size(), 1U);
    const std::vector<std::string> chat = bare.ChatLines();
    EXPECT_EQ(std::count(chat.begin(), chat.end(), "*** Sound from bare"), 1);
    RoundTrip(bare, 2);

    UseHostOptions("bare", HostControl::WakeUp);
    // Two in all: the one relayed "OHNO" and this wake-up, which is the newest.
    ASSERT_TRUE(Waited([&] { return bare.Received("SOUND").size() == 2; }));
    EXPECT_EQ(bare.Received("SOUND").back().Text, "WAKEUP");

    UseHostOptions("bare", HostControl::Info);
    EXPECT_TRUE(HostShows("*** bare Ip: 127.0.0.1"));
    EXPECT_TRUE(HostShows("*** bare is not muted | bare is playing"));

    UseHostOptions("bare", HostControl::Mute);
    ASSERT_TRUE(Waited([&] { return Contains(bare.ChatLines(), "*** bare has been muted."); }));
    bare.Send("PCHAT", "<bare>nobody hears this");
    // The muted line must be handled before the mute is lifted. Without this wait the host might
    // read it after the second click and pass it on.
    RoundTrip(bare, 3);
    // The same button lifts the mute again.
    UseHostOptions("bare", HostControl::Mute);
    bare.Send("PCHAT", "<bare>back again");
    // This line was sent after the muted one, so its arrival shows that the muted one is not
    // merely late.
    ASSERT_TRUE(Waited([&] { return Contains(bare.ChatLines(), "<bare>back again"); }));
    EXPECT_FALSE(Contains(bare.ChatLines(), "<bare>nobody hears this"));
    EXPECT_FALSE(HostShows("nobody hears this"));

    UseHostOptions("bare", HostControl::Resynch);
    EXPECT_TRUE(HostShows("Attemping to ReSynch player with server..."));

    UseHostOptions("bare", HostControl::Kick);
    EXPECT_TRUE(Waited([&] { return bare.Closed(); }));
    EXPECT_TRUE(Contains(bare.ChatLines(), "*** bare has been kicked from the game."));
    EXPECT_EQ(state.WhoList, std::vector<std::string>{"@host"});
}

// A kicked spectator tries to come straight back from its address, as a new
// user would: refused until the host lifts the kick in Host Options, while
// another address is welcome; a table hosted anew holds no kick.
TEST_F(HostedTable, AKickedPeerIsRefusedUntilTheHostLiftsTheKick) {
    session.SetStartWhen(1);
    RawClient player;
    ASSERT_TRUE(player.Connect(port));
    player.Greet("player");
    ASSERT_TRUE(Waited([this] { return state.GameStarted; }));
    // Linux treats the whole 127 block as loopback, so peers on one machine can come from
    // different addresses.
    const QHostAddress eveAddress("127.0.0.2");
    RawClient eve;
    ASSERT_TRUE(eve.Connect(port, eveAddress));
    // Seats from 5 up are spectators, so this kick does not touch the running game.
    ASSERT_GE(eve.Seat(), 5);
    eve.Greet("eve");
    ASSERT_TRUE(Waited([&] { return InWhoList("eve"); }));

    UseHostOptions("eve", HostControl::Kick);
    ASSERT_TRUE(eve.WaitForClose(kWaitMilliseconds));
    // Dials without expecting a greeting, then wants three things: the notice, the closed
    // connection, and no "TELLME". The last check needs no waiting time, because nothing more can
    // come once the connection is closed.
    const auto refused = [&] {
        RawClient again;
        again.Dial(port, eveAddress);
        const bool told = again
                              .WaitFor(
                                  [](const GamePacket& p) {
                                      return p.Command == "MSGBOX" && p.Text == kKickedNotice;
                                  },
                                  0, kWaitMilliseconds)
                              .has_value();
        return told && again.WaitForClose(kWaitMilliseconds) &&
               !again.WaitForCommand("TELLME", 0, 0);
    };
    EXPECT_TRUE(refused());
    // A second try shows that being refused does not use up the kick.
    EXPECT_TRUE(refused());
    RawClient other;
    EXPECT_TRUE(other.Connect(port, QHostAddress("127.0.0.3")));

    OpenHostOptions("@host");
    QListWidget* held = session.HostOptions().HeldKicks();
    // Still one entry: the refused attempts added none.
    ASSERT_EQ(held->count(), 1);
    EXPECT_EQ(held->item(0)->text(), "eve (127.0.0.2)");
    // The lift button acts on the selected row.
    held->setCurrentRow(0);
    QTest::mouseClick(session.HostOptions().LiftButton(), Qt::LeftButton);
    RawClient back;
    ASSERT_TRUE(back.Connect(port, eveAddress));
    back.Greet("eve");
    ASSERT_TRUE(Waited([&] { return InWhoList("eve"); }));

    // Kicks eve again so that a kick is in force when the table closes; otherwise the last
    // connection would prove nothing about the new table.
    UseHostOptions("eve", HostControl::Kick);
    EXPECT_TRUE(refused());
    session.ExitHostMode();
    session.HostTable();
    RawClient anew;
    EXPECT_TRUE(anew.Connect(port, eveAddress));
}

}  // namespace
}  // namespace trumbello
