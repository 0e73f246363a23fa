/*
 * Follows the server's hosting state, asks the router for a port mapping and reports the outcome.
 * HostingChanged starts or ends the request; the mapper answers later through Mapped or NotMapped,
 * which pass the outside address to the server or clear it. Each outcome ends in Tell, which words
 * one notice for the status line, the chat and the standard error. SetPortMapping has to come
 * before hosting starts to count for that table.
 */
#include "table/table_reachability.h"

#include <QTextStream>

#include <utility>

#include "engine/user_text.h"
#include "net/qt/local_address.h"
#include "net/qt/table_server.h"
#include "table/form_main.h"
#include "ui/qt_text.h"

namespace trumbello {

TableReachability::TableReachability(TableServer& server, FormMain& window, QObject* parent)
    : QObject(parent), server_(server), window_(window) {
    connect(&server_, &TableServer::HostingChanged, this, &TableReachability::HostingChanged);
    connect(&mapper_, &PortMapper::Mapped, this, &TableReachability::Mapped);
    connect(&mapper_, &PortMapper::NotMapped, this, &TableReachability::NotMapped);
}

void TableReachability::SetPortMapping(bool on, int leaseSeconds) {
    // Only stored here: a mapping already open keeps its lease, and the new values apply the next
    // time hosting begins.
    on_ = on;
    leaseSeconds_ = leaseSeconds;
}

void TableReachability::HostingChanged(bool hosting) {
    // Forgets the mapping of an earlier hosting, so that a first failure in this one is not
    // reported as a lost mapping.
    mapped_ = false;
    if (!hosting) {
        mapper_.Close();
        server_.SetMappedAddress({});
        return;
    }
    if (!server_.Listening()) return;
    if (!on_) {
        // The router was not asked, which the second argument tells the notice; NotMapped passes
        // true for a request that failed.
        Tell(std::nullopt, false);
        return;
    }
    window_.ShowStatus(tr("Asking your router to open TCP port %1...").arg(server_.Port()));
    mapper_.Open(server_.Port(), leaseSeconds_);
}

void TableReachability::Mapped(const RouterMapping& mapping) {
    mapped_ = true;
    server_.SetMappedAddress(QString::fromStdString(mapping.OutsideAddress));
    QTextStream(stderr) << "trumbello: the router forwards TCP port " << mapping.OutsidePort
                        << " of " << QString::fromStdString(mapping.OutsideAddress) << " to "
                        << mapping.InsidePort << " here ("
                        << (mapping.Via == RouterMapping::Protocol::Upnp ? "UPnP" : "NAT-PMP")
                        << ", lease " << mapping.LeaseSeconds << " s)" << Qt::endl;
    Tell(mapping, true);
}

// No mapping was made, or the router stopped renewing the one there was.
void TableReachability::NotMapped() {
    // Reads and clears the flag in one step. Only a mapping that had been made counts as lost; a
    // first refusal skips the extra line and goes straight to the notice.
    const bool lost = std::exchange(mapped_, false);
    server_.SetMappedAddress({});
    if (lost)
        QTextStream(stderr) << "trumbello: the router no longer forwards the table port"
                            << Qt::endl;
    Tell(std::nullopt, true);
}

void TableReachability::Tell(const std::optional<RouterMapping>& mapping, bool asked) {
    // The inside address named in the mapping is preferred; without a mapping, or when it names
    // none, the computer's own local address is used.
    const QString inside = mapping && !mapping->InsideAddress.empty()
                               ? QString::fromStdString(mapping->InsideAddress)
                               : LocalAddressText();
    const std::string notice =
        ReachabilityNotice(mapping, asked, inside.toStdString(), server_.Port());
    const QString text = ShownText(notice);
    window_.ShowStatus(text);
    // Without a mapping the player has to open the port by hand, so the chat line also points to
    // the help page.
    const bool byHand = !mapping;
    window_.ShowChatLine(
        ("&&& " + text +
         (byHand ? tr(" How: Help, Hosting and joining a table, Hosting from home.") : QString()))
            .toStdString());
    // The standard error stays in English, for logs and the programs that read them.
    QTextStream(stderr) << "trumbello: " << QText(EnglishText(notice)) << Qt::endl;
}

void TableReachability::Close() {
    mapper_.Close();
}

}  // namespace trumbello
