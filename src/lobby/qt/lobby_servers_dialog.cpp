/*
 * Edits a copy of the lobby's server list, one grid row per server. The constructor fills the rows
 * from the current settings; Accept reads them back through RowServer and stops at the first one
 * that cannot be parsed. The result reaches servers_ only after the whole list has been read, so
 * after Cancel the dialog still holds the settings it opened with.
 */
#include "lobby/qt/lobby_servers_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

#include "ui/qt_text.h"

namespace trumbello {
namespace {

// Marked here for translation and translated by tr() where used. Each ends in one colon, which the
// warning in Accept cuts off, so a new label needs it too.
constexpr std::array<const char*, LobbyServersDialog::kRows> kRowNames = {
    QT_TRANSLATE_NOOP("trumbello::LobbyServersDialog", "Main server:"),
    QT_TRANSLATE_NOOP("trumbello::LobbyServersDialog", "First alternate:"),
    QT_TRANSLATE_NOOP("trumbello::LobbyServersDialog", "Second alternate:"),
    QT_TRANSLATE_NOOP("trumbello::LobbyServersDialog", "Third alternate:")};

// A row as typed: the mark makes a server without a scheme secure.
std::optional<LobbyServer> RowServer(const QString& text, bool secure) {
    const bool hasScheme = text.contains("://");
    const QString written = secure && !hasScheme ? "ircs://" + text.trimmed() : text;
    auto server = ParseLobbyServer(written.toStdString(), kPlainLobbyPort);
    if (server && secure) server->Secure = true;
    return server;
}

}  // namespace

LobbyServersDialog::LobbyServersDialog(const LobbySettings& current, QWidget* parent)
    : QDialog(parent), servers_(current) {
    setWindowTitle(tr("Lobby Servers"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("Servers are tried in this order. HOST or HOST:PORT; a secure "
                                  "server is reached over TLS (port 6697 unless given)."),
                               this),
                    0, 0, 1, 3);
    for (std::size_t row = 0; row < kRows; ++row) {
        // Grid row 0 holds the explanation, so server row 0 sits on grid row 1.
        const auto line = static_cast<int>(row) + 1;
        grid->addWidget(new QLabel(tr(kRowNames[row]), this), line, 0);
        hosts_[row] = new QLineEdit(this);
        hosts_[row]->setObjectName(QString("server%1").arg(row));
        grid->addWidget(hosts_[row], line, 1);
        secure_[row] = new QCheckBox(tr("Secure (TLS)"), this);
        secure_[row]->setObjectName(QString("secure%1").arg(row));
        grid->addWidget(secure_[row], line, 2);
        // Row 0 is the main server and row n shows alternate n - 1. With one alternate, row 1
        // shows entry 0 and rows 2 and 3 stay blank.
        const LobbyServer* shown = row == 0 ? &current.PrimaryServer
                                   : row <= current.AlternateServers.size()
                                       ? &current.AlternateServers[row - 1]
                                       : nullptr;
        if (!shown) continue;
        hosts_[row]->setText(QText(LobbyServerName(*shown)));
        secure_[row]->setChecked(shown->Secure);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &LobbyServersDialog::Accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    grid->addWidget(buttons, static_cast<int>(kRows) + 1, 0, 1, 3);
}

void LobbyServersDialog::Accept() {
    // Starts from the old settings so that whatever else they hold is kept; only the servers are
    // replaced.
    LobbySettings chosen = servers_;
    chosen.AlternateServers.clear();
    for (std::size_t row = 0; row < kRows; ++row) {
        const QString text = hosts_[row]->text().trimmed();
        // Blank alternates are left out and the rest close up: with row 1 blank and row 2 filled,
        // row 2 becomes the first alternate. A blank main server is not skipped but goes to the
        // parser like other text.
        if (text.isEmpty() && row > 0) continue;
        const auto server = RowServer(text, secure_[row]->isChecked());
        if (!server) {
            QMessageBox::warning(this, windowTitle(),
                                 tr("%1 \"%2\" is not a server this box can read: write "
                                    "HOST or HOST:PORT.")
                                     .arg(tr(kRowNames[row]).chopped(1).trimmed(), text));
            hosts_[row]->setFocus();
            return;
        }
        if (row == 0) {
            chosen.PrimaryServer = *server;
        } else {
            chosen.AlternateServers.push_back(*server);
        }
    }
    servers_ = chosen;
    accept();
}

}  // namespace trumbello
