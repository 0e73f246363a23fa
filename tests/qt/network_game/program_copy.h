#pragma once

// Copies of the program itself, each a separate process with a settings folder
// of its own, joined over 127.0.0.1.

#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/house_rules.h"
#include "support/reserved_port.h"
#include "support/test_rules.h"

namespace trumbello::testing_support {

inline constexpr int kGameMilliseconds = 240000;
// The longest a copy may take to open its table, on a busy machine.
inline constexpr int kStartMilliseconds = 20000;

// Rules under which the first hand never ends the game.
inline constexpr TestRules kTwoHandsAtLeast = TestRules().NoSpecialBids().Target(300);

// The "--rule" options that give a copy `rules`, whatever its own defaults:
// one for each field.
QStringList RuleOptions(const HouseRules& rules);

// Runs the event loop until `done` holds, for up to `milliseconds`; whether it holds.
bool Waited(const std::function<bool()>& done, int milliseconds = 30000);

// The port is open for connections: read from the kernel's table of sockets,
// so that no probing connection joins the table.
bool Listening(int port);
// Runs the event loop until a table listens on the port; whether one does.
bool WaitedForListening(int port, int milliseconds = kStartMilliseconds);
// The connections to the port that the kernel has established, whether or
// not the program listening there has accepted them yet; from the same table.
int Connections(int port);

// How the cards move in a copy of the program: the card animation as the
// Options dialog stores it, and the game speed of the run. Whole games go at
// the instant speed, which runs every animation's steps without waiting; a
// copy whose moments must last (a packet arriving in the middle of a slide or
// a blink) goes as a player sees it at the fast speed.
struct CopyPace {
    QString Animation;
    QString Speed;
};
inline const CopyPace kInstantPace{"3", "Instant"};
inline const CopyPace kSeenPace{"1", "Fast"};
inline const CopyPace kFastPace{"3", "Fast"};

// One copy of the program, at the instant pace unless asked to move as a
// player sees it.
class Copy {
  public:
    explicit Copy(QStringList arguments, const CopyPace& pace = kInstantPace);
    // `prepare` puts files into the copy's home folder before the program
    // starts; a `language` ("de_DE.UTF-8") is the copy's system locale (LANG),
    // else it has the test's.
    Copy(QStringList arguments, const CopyPace& pace,
         const std::function<void(const QString& home)>& prepare, const QString& language = {});
    ~Copy();

    // Waits for the program to end by itself; -1 if it did not. The wait
    // blocks this process's event loop.
    int ExitCode(int milliseconds = kGameMilliseconds);
    // Waits for the program to end while this process's event loop runs (a
    // table hosted here goes on serving it); -1 if it did not end.
    int ExitCodeServing(int milliseconds = kGameMilliseconds);
    // Everything the program has printed on its standard output so far.
    QByteArray Output();
    // Waits, serving this process's event loop, until the program has printed
    // a line (an auto-played game's first hand score line); whether it has.
    bool WaitForLine(int milliseconds = kGameMilliseconds);
    void Kill();
    // The program starts again in the same home folder, once it has ended;
    // its output so far is forgotten.
    void Restart(const QStringList& arguments);
    // A line on the program's standard input (read by --chat-input).
    void Type(const QString& line);

  private:
    void Start(QStringList arguments);

    QTemporaryDir home_;
    QProcess process_;
    QByteArray output_;
    QString speed_;
};

// An auto-played game's output: the score lines printed as each hand ended,
// then "Game over" and the whole score history. Whether the game ended so,
// with the hand lines and the whole history the same.
bool GameOverWithItsHistory(const QByteArray& output);

// Games between a host copy and joining copies, all playing by themselves.
struct NetworkGame : testing::Test {
    // A host that starts its game once `joiners` people have joined, with
    // `options` beyond those.
    std::unique_ptr<Copy> Host(int joiners, const HouseRules& rules,
                               const CopyPace& pace = kInstantPace,
                               const QStringList& options = {});
    std::unique_ptr<Copy> Client(const QString& nickname);
    // A client whose connection is established when it returns: clients
    // started so one after another take the seats in that order.
    std::unique_ptr<Copy> ClientInTurn(const QString& nickname);

    const ReservedPort reservedPort;
    const int port = reservedPort.Number();
};

}  // namespace trumbello::testing_support
