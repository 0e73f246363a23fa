#include "program_copy.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTcpServer>
#include <QTest>

#include "settings/qt/ini_settings_store.h"

namespace trumbello::testing_support {

int FreePort() {
    QTcpServer probe;
    EXPECT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    return probe.serverPort();
}

bool Listening(int port) {
    const QString local = QString(":%1 ").arg(port, 4, 16, QLatin1Char('0')).toUpper();
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        QFile file(table);
        if (!file.open(QIODevice::ReadOnly)) continue;
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() > 3 && QString(fields[1]).endsWith(local.trimmed()) &&
                fields[3] == "0A") {
                return true;
            }
        }
    }
    return false;
}

ProgramCopy::ProgramCopy(const QStringList& arguments) {
    IniSettingsStore(home_.path() + "/trumbello/trumbello.ini")
        .Write("Grovane", "Options", "Animation", "3");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home_.path());
    environment.insert("XDG_CONFIG_HOME", home_.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process_.setProcessEnvironment(environment);
    process_.setWorkingDirectory(home_.path());
    process_.start(TRUMBELLO_PROGRAM, arguments);
}

ProgramCopy::~ProgramCopy() {
    if (process_.state() != QProcess::NotRunning) Kill();
}

int ProgramCopy::ExitCode(int milliseconds) {
    if (process_.state() != QProcess::NotRunning && !process_.waitForFinished(milliseconds)) {
        return -1;
    }
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}

int ProgramCopy::ExitCodeServing(int milliseconds) {
    for (int waited = 0; waited < milliseconds && process_.state() != QProcess::NotRunning;
         waited += 20) {
        QTest::qWait(20);
    }
    if (process_.state() != QProcess::NotRunning) return -1;
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}

void ProgramCopy::Kill() {
    process_.kill();
    process_.waitForFinished(kGameMilliseconds);
}

}  // namespace trumbello::testing_support
