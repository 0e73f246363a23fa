#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace trumbello {

// How long a whole game between copies of the program may take.
inline constexpr int kGameMilliseconds = 240000;

// A loopback port that was free a moment ago.
int FreePort();

// The port is open for connections: read from the kernel's table of sockets,
// so that no probing connection joins the table.
bool Listening(int port);

// One copy of the program with a settings folder of its own, in which the
// cards move without animation.
class Copy {
  public:
    explicit Copy(const QStringList& arguments);
    ~Copy();
    Copy(const Copy&) = delete;
    Copy& operator=(const Copy&) = delete;

    // Waits for the program to end by itself; -1 if it did not.
    int ExitCode();
    QByteArray Output() { return process_.readAllStandardOutput(); }
    void Kill();

  private:
    QTemporaryDir home_;
    QProcess process_;
};

struct NetworkGame : testing::Test {
    // A host that starts its game once `joiners` people have joined.
    std::unique_ptr<Copy> Host(int joiners, const QStringList& rules);
    std::unique_ptr<Copy> Client(const QString& nickname);

    const int port = FreePort();
};

}  // namespace trumbello
