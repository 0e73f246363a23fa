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

namespace trumbello::testing_support {

inline constexpr int kGameMilliseconds = 240000;

// Rules under which the first hand never ends the game: without the blind
// bids, the moon and ten for 200, no hand is worth 300 or costs 250.
inline const QStringList kTwoHandsAtLeast{"TargetScore=300", "AllowBlindNil=0",  "AllowBlind6=0",
                                          "AllowBlind5=0",   "AllowBlindMoon=0", "AllowShootMoon=0",
                                          "AllowTenFor200=0"};

// Runs the event loop until `done` holds, for up to `milliseconds`; whether it holds.
bool Waited(const std::function<bool()>& done, int milliseconds = 30000);

// A port nobody listens on now.
int FreePort();
// The port is open for connections: read from the kernel's table of sockets,
// so that no probing connection joins the table.
bool Listening(int port);

// How the cards move in a copy of the program, as the Options dialog stores it.
inline const QString kNoAnimation = "3";
inline const QString kRegularAnimation = "1";

// One copy of the program, in which the cards move without animation unless
// asked to move as a player sees them.
class Copy {
  public:
    explicit Copy(const QStringList& arguments, const QString& animation = kNoAnimation);
    ~Copy();

    // Waits for the program to end by itself; -1 if it did not. The wait
    // blocks this process's event loop.
    int ExitCode(int milliseconds = kGameMilliseconds);
    // Waits for the program to end while this process's event loop runs (a
    // table hosted here goes on serving it); -1 if it did not end.
    int ExitCodeServing(int milliseconds = kGameMilliseconds);
    QByteArray Output() { return process_.readAllStandardOutput(); }
    void Kill();
    // A line on the program's standard input (read by --chat-input).
    void Type(const QString& line);

  private:
    QTemporaryDir home_;
    QProcess process_;
};

// Games between a host copy and joining copies, all playing by themselves.
struct NetworkGame : testing::Test {
    // A host that starts its game once `joiners` people have joined.
    std::unique_ptr<Copy> Host(int joiners, const QStringList& rules);
    std::unique_ptr<Copy> Client(const QString& nickname);

    const int port = FreePort();
};

}  // namespace trumbello::testing_support
