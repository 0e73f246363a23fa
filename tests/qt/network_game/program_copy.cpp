#include "program_copy.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcessEnvironment>
#include <QTcpServer>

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

Copy::Copy(const QStringList& arguments) {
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

Copy::~Copy() {
    if (process_.state() != QProcess::NotRunning) Kill();
}

int Copy::ExitCode() {
    if (!process_.waitForFinished(kGameMilliseconds)) return -1;
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}

void Copy::Kill() {
    process_.kill();
    process_.waitForFinished(kGameMilliseconds);
}

void Copy::Type(const QString& line) {
    process_.write((line + "\n").toUtf8());
    process_.waitForBytesWritten();
}

}  // namespace trumbello::testing_support
