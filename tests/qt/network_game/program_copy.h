#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace trumbello::testing_support {

// Long enough for a whole game between copies of the program.
inline constexpr int kGameMilliseconds = 240000;

// A port that was free a moment ago.
int FreePort();

// The port is open for connections: read from the kernel's table of sockets,
// so that no probing connection joins the table.
bool Listening(int port);

// One copy of the program with a settings folder of its own, in which the
// cards move without animation.
class ProgramCopy {
  public:
    explicit ProgramCopy(const QStringList& arguments);
    ~ProgramCopy();
    ProgramCopy(const ProgramCopy&) = delete;
    ProgramCopy& operator=(const ProgramCopy&) = delete;

    // Waits for the program to end by itself; -1 if it did not. The wait
    // blocks this process's event loop.
    int ExitCode(int milliseconds = kGameMilliseconds);
    // Waits for the program to end while this process's event loop runs (a
    // table hosted here goes on serving it); -1 if it did not end.
    int ExitCodeServing(int milliseconds = kGameMilliseconds);
    QByteArray Output() { return process_.readAllStandardOutput(); }
    void Kill();

  private:
    QTemporaryDir home_;
    QProcess process_;
};

}  // namespace trumbello::testing_support
