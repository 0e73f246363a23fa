// The lobby over TLS against a real ngircd: a certificate that verifies (a
// certificate authority made here, given to this process's TLS defaults,
// never to the system's), and the script's self-signed one, which does not.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>

#include "lobby/certificate_trust.h"
#include "lobby/qt/lobby_fixture.h"

namespace trumbello {
namespace {

using namespace lobby_testing;

bool Openssl(const QString& folder, const QStringList& arguments) {
    QProcess openssl;
    openssl.setWorkingDirectory(folder);
    openssl.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    openssl.start("openssl", arguments);
    return openssl.waitForFinished(kWaitMs) && openssl.exitStatus() == QProcess::NormalExit &&
           openssl.exitCode() == 0;
}

// A certificate authority and a certificate it signed for 127.0.0.1.
bool MakeAuthorityAndServerCertificate(const QString& folder) {
    const QStringList key = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};
    QFile extensions(folder + "/server.ext");
    if (!extensions.open(QIODevice::WriteOnly)) return false;
    extensions.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n");
    extensions.close();
    return Openssl(folder, QStringList{"req", "-x509"} + key +
                               QStringList{"-days", "2", "-subj", "/CN=Trumbello test authority",
                                           "-addext", "basicConstraints=critical,CA:TRUE",
                                           "-addext", "keyUsage=keyCertSign,cRLSign", "-keyout",
                                           "ca.key", "-out", "ca.pem"}) &&
           Openssl(folder, QStringList{"req"} + key +
                               QStringList{"-subj", "/CN=127.0.0.1", "-keyout", "server.key",
                                           "-out", "server.csr"}) &&
           Openssl(folder, {"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey",
                            "ca.key", "-CAcreateserial", "-days", "2", "-extfile", "server.ext",
                            "-out", "server.pem"});
}

// Every message Qt or the program prints while a test runs.
QStringList printed;
void Record(QtMsgType, const QMessageLogContext&, const QString& message) {
    printed << message;
}

class LobbyTlsTest : public testing::Test {
  protected:
    void SetUp() override {
        if (!QFile::exists("/usr/sbin/ngircd")) GTEST_SKIP() << "ngircd is not installed";
        printed.clear();
        previous_ = qInstallMessageHandler(Record);
    }
    void TearDown() override {
        qInstallMessageHandler(previous_);
        QSslConfiguration::setDefaultConfiguration(defaults_);
    }
    // The authority made here is trusted by the sockets made from now on.
    void TrustAuthority(const QString& file) {
        QSslConfiguration withAuthority = defaults_;
        withAuthority.addCaCertificates(QSslCertificate::fromPath(file));
        QSslConfiguration::setDefaultConfiguration(withAuthority);
    }

    IrcServer server;
    const QSslConfiguration defaults_ = QSslConfiguration::defaultConfiguration();
    QtMessageHandler previous_ = nullptr;
};

TEST_F(LobbyTlsTest, LoginChatAndATableListedAndJoinedOverAVerifiedCertificate) {
    const QTemporaryDir files;
    ASSERT_TRUE(MakeAuthorityAndServerCertificate(files.path()));
    server.Set("LOBBY_CERT", files.filePath("server.pem"));
    server.Set("LOBBY_KEY", files.filePath("server.key"));
    ASSERT_TRUE(server.Start());
    TrustAuthority(files.filePath("ca.pem"));
    Player ann("ann", Secure(server.TlsPort()));
    Player bob("bob", Secure(server.TlsPort()));
    ann.Lobby().Connect();
    bob.Lobby().Connect();
    ASSERT_TRUE(ann.JoinedWith("bob"));
    ASSERT_TRUE(bob.JoinedWith("ann"));
    const QString name = "127.0.0.1:" + QString::number(server.TlsPort());
    EXPECT_EQ(bob.window->ServerStatus(), name + ", encrypted (TLS)");
    EXPECT_TRUE(
        bob.Lobby().LogText().contains("Using the lobby server " + name + ", encrypted (TLS)."));
    EXPECT_EQ(bob.window->Status(), "Connected");

    ann.Type("over tls");
    EXPECT_TRUE(bob.LogShows("<ann> over tls"));
    ASSERT_TRUE(ann.HostsAndSeats(bob));

    EXPECT_TRUE(ann.questions.isEmpty());
    EXPECT_TRUE(bob.questions.isEmpty());
    // The password and the channel key went to the server and nowhere else.
    const QString seen = printed.join("\n") + ann.Lobby().LogText() + bob.Lobby().LogText();
    EXPECT_FALSE(seen.contains("letmedealz"));
    EXPECT_FALSE(seen.contains("QZX4821"));
}

TEST_F(LobbyTlsTest, AnUnverifiedCertificateIsRefusedTrustedByFingerprintAndRefusedWhenChanged) {
    ASSERT_TRUE(server.Start());
    const QString first = server.Fingerprint();
    ASSERT_FALSE(first.isEmpty()) << server.Output().toStdString();
    Player ann("ann", Secure(server.TlsPort()));
    const LobbyServer& where = ann.Lobby().Settings().PrimaryServer;

    // Refused: the question shows the fingerprint; No goes on without it.
    ann.answer = false;
    ann.Lobby().Connect();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ann.questions.isEmpty(); }, kWaitMs));
    EXPECT_TRUE(ann.questions.front().contains(first)) << ann.questions.front().toStdString();
    EXPECT_TRUE(ann.LogShows("was refused: its certificate could not be verified"));
    EXPECT_TRUE(ann.Lobby().LogText().contains(first));
    EXPECT_FALSE(ann.Lobby().SocketConnected());
    EXPECT_EQ(TrustedFingerprint(ann.store, where), "");
    ann.Lobby().Disconnect();

    // Trusted: remembered for that server, and the login goes through.
    ann.answer = true;
    ann.questions.clear();
    ann.Lobby().Connect();
    ASSERT_TRUE(ann.JoinedWith("ann"));
    EXPECT_EQ(ann.questions.size(), 1);
    EXPECT_EQ(TrustedFingerprint(ann.store, where), first.toStdString());
    // The next connection takes it without a question.
    ann.Lobby().Disconnect();
    ann.Lobby().Connect();
    ASSERT_TRUE(ann.JoinedWith("ann"));
    EXPECT_EQ(ann.questions.size(), 1);

    // A new certificate on the same server: refused again, both fingerprints shown.
    server.Stop();
    const QTemporaryDir otherFolder;
    server.Set("LOBBY_DIR", otherFolder.path());
    ann.answer = false;
    ann.questions.clear();
    ASSERT_TRUE(server.Start());
    const QString second = server.Fingerprint();
    ASSERT_NE(second, first);
    // Asked within the search, or else at the next tick (stood in for here).
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            if (!ann.Lobby().SocketConnected()) ann.Lobby().Tick();
            return !ann.questions.isEmpty();
        },
        2 * kWaitMs));
    EXPECT_TRUE(ann.questions.front().contains(first));
    EXPECT_TRUE(ann.questions.front().contains(second));
    EXPECT_TRUE(ann.LogShows("its certificate changed since you trusted it"));
    EXPECT_FALSE(ann.Lobby().Protocol().Joined());
    EXPECT_EQ(TrustedFingerprint(ann.store, where), first.toStdString());
}

}  // namespace
}  // namespace trumbello
