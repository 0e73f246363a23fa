/*
 * Steers a connection whose TLS handshake reported certificate errors. CheckCertificate either
 * lets the handshake go on or queues Refuse, which closes the connection, logs the reason and asks
 * through certificateRefused; AnswerCertificate then retries the same server or moves the search
 * on. refusedFingerprint_ carries the open question from Refuse to the answer, and generation_
 * keeps a queued refusal from acting on an attempt that has since ended.
 */
#include "lobby/qt/lobby_client.h"

#include <QCryptographicHash>
#include <QSslCertificate>

#include "lobby/certificate_trust.h"
#include "ui/qt_text.h"

// The lobby server's certificate: checked, refused with a question to the
// user, and trusted by its fingerprint when the user says so.

namespace trumbello {
namespace {

// Uppercase hex pairs joined by colons, 95 characters for the 32 bytes of SHA-256. Trust is
// decided by comparing this text, so another spelling would no longer match fingerprints already
// stored. A null certificate gives an empty string.
QString Fingerprint(const QSslCertificate& certificate) {
    if (certificate.isNull()) return {};
    return QString::fromLatin1(certificate.digest(QCryptographicHash::Sha256).toHex(':').toUpper());
}

QString TrustQuestion(const LobbyServer& server, const QString& fingerprint, const QString& trusted,
                      const QString& reason) {
    if (!trusted.isEmpty()) {
        return LobbyClient::tr(
                   "The certificate of the lobby server %1 has changed since you trusted it "
                   "(%2).\n\nTrusted SHA-256 fingerprint:\n%3\n\nIts SHA-256 fingerprint "
                   "now:\n%4\n\nTrust the new certificate for %1?")
            .arg(QText(LobbyServerName(server)), reason, trusted, fingerprint);
    }
    return LobbyClient::tr(
               "The certificate of the lobby server %1 could not be verified (%2).\n\n"
               "Its SHA-256 fingerprint:\n%3\n\nTrust this certificate for %1 from now on? "
               "Say Yes only if the fingerprint is the one its owner gave you.")
        .arg(QText(LobbyServerName(server)), reason, fingerprint);
}

}  // namespace

// A certificate that does not verify is refused, unless it is the very one
// the user trusted for this server. Refusing waits until the socket is done
// with its handshake; the search stands still until the user answers.
void LobbyClient::CheckCertificate(const QList<QSslError>& errors) {
    const QString fingerprint = Fingerprint(socket_.peerCertificate());
    const QString trusted = QText(TrustedFingerprint(store_, server_));
    // The empty test matters: with no certificate and nothing trusted, both strings would be empty
    // and compare equal.
    if (!fingerprint.isEmpty() && fingerprint == trusted) {
        // This has to happen while the socket is still reporting the errors, so accepting cannot
        // be put off the way refusing is.
        socket_.ignoreSslErrors(errors);
        return;
    }
    connectWait_.stop();
    Move(LobbyEvent::CertificateRefused);
    const QString reason = errors.isEmpty() ? QString() : errors.front().errorString();
    QTimer::singleShot(0, this, [this, generation = ++generation_, fingerprint, trusted, reason] {
        if (generation == generation_) Refuse(fingerprint, trusted, reason);
    });
}

void LobbyClient::Refuse(const QString& fingerprint, const QString& trusted,
                         const QString& reason) {
    Close();
    const std::string name = LobbyServerName(server_);
    if (trusted.isEmpty()) {
        Log(tr("The lobby server %1 was refused: its certificate could not be verified (%2). "
               "SHA-256 fingerprint: %3")
                .arg(QText(name), reason, fingerprint)
                .toStdString());
    } else {
        Log(tr("The lobby server %1 was refused: its certificate changed since you trusted it. "
               "Trusted: %2, now: %3")
                .arg(QText(name), trusted, fingerprint)
                .toStdString());
    }
    // Without a fingerprint there is nothing the user could trust, so no question is asked and the
    // next server is tried.
    if (fingerprint.isEmpty()) {
        AttemptFailed(true);
        return;
    }
    // Set before the signal, because a directly connected slot may call AnswerCertificate before
    // the emit returns.
    refusedFingerprint_ = fingerprint;
    emit certificateRefused(TrustQuestion(server_, fingerprint, trusted, reason));
}

void LobbyClient::AnswerCertificate(bool trust) {
    // An answer counts once: the fingerprint is cleared below before anything else happens, so a
    // repeated or unasked answer does nothing.
    if (refusedFingerprint_.isEmpty()) return;
    const std::string fingerprint = refusedFingerprint_.toStdString();
    refusedFingerprint_.clear();
    if (!trust) {
        AttemptFailed(true);
        return;
    }
    // Stored before the retry, so that CheckCertificate finds the match when the server presents
    // the same certificate again.
    TrustFingerprint(store_, server_, fingerprint);
    Log(tr("You trust the certificate %1 for %2.")
            .arg(QText(fingerprint), QText(LobbyServerName(server_)))
            .toStdString());
    TryServer(server_);
}

}  // namespace trumbello
