#pragma once

// Copies of the program itself, each a separate process with a settings folder
// of its own, joined over 127.0.0.1.

#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace trumbello::testing_support {

inline constexpr int kGameMilliseconds = 240000;

// A port nobody listens on now.
int FreePort();
// The port is open for connections: read from the kernel's table of sockets,
// so that no probing connection joins the table.
bool Listening(int port);

// One copy of the program, in which the cards move without animation.
class Copy {
  public:
    explicit Copy(const QStringList& arguments);
    ~Copy();

    // Waits for the program to end by itself; -1 if it did not.
    int ExitCode();
    QByteArray Output() { return process_.readAllStandardOutput(); }
    void Kill();
    // A line on the program's standard input (read by --chat-input).
    void Type(const QString& line);

  private:
    QTemporaryDir home_;
    QProcess process_;
};

}  // namespace trumbello::testing_support
