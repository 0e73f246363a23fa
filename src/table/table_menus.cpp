/*
 * Fills the menu bar and turns each chosen item into a signal of this object, so the menus need to
 * know nothing of what the items do. Each action's trigger is connected straight to the matching
 * signal. The five items that depend on the connection are kept as members, and ShowNetworkState
 * enables or disables them; the rest are left enabled here.
 */
#include "table/table_menus.h"

#include <QMenu>
#include <QMenuBar>

namespace trumbello {

// The bar is the parent and deletes this object with itself. The order of the calls is the order
// of the menus in the bar.
TableMenus::TableMenus(QMenuBar* bar) : QObject(bar) {
    AddFile(bar);
    AddMultiplayer(bar);
    AddHelp(bar);
}

void TableMenus::AddFile(QMenuBar* bar) {
    QMenu* file = bar->addMenu(tr("&File"));
    // The object name lets an action be looked up with findChild, independent of its translated
    // caption.
    file->addAction(tr("&Options"), QKeySequence("Ctrl+O"), this, &TableMenus::optionsChosen)
        ->setObjectName("optionsAction");
    file->addAction(tr("&Trumbello News"), QKeySequence("Ctrl+W"), this, &TableMenus::newsChosen)
        ->setObjectName("newsAction");
    file->addAction(tr("&View Game Settings"), this, &TableMenus::gameSettingsChosen)
        ->setObjectName("gameSettingsAction");
    file->addAction(tr("&Statistics"), this, &TableMenus::statisticsChosen)
        ->setObjectName("statisticsAction");
    // The shortcut is a bare letter, as for Claim and Review Hands. An editable Qt text field that
    // has the focus takes such a key as typing first.
    file->addAction(tr("Hint"), QKeySequence("H"), this, &TableMenus::hintChosen)
        ->setObjectName("hintAction");
    file->addAction(tr("&Undo"), QKeySequence("Ctrl+Z"), this, &TableMenus::undoChosen)
        ->setObjectName("undoAction");
    file->addAction(tr("&Claim"), QKeySequence("C"), this, &TableMenus::claimChosen)
        ->setObjectName("claimAction");
    file->addAction(tr("&Review Hands"), QKeySequence("R"), this, &TableMenus::reviewChosen)
        ->setObjectName("reviewAction");
    file->addSeparator();
    file->addAction(tr("E&xit"), this, &TableMenus::exitChosen)->setObjectName("exitAction");
}

void TableMenus::AddMultiplayer(QMenuBar* bar) {
    QMenu* multiplayer = bar->addMenu(tr("&Multiplayer"));
    connect_ = multiplayer->addAction(tr("&Connect to a Host"), QKeySequence("Ctrl+C"), this,
                                      &TableMenus::connectChosen);
    disconnect_ =
        multiplayer->addAction(tr("&Disconnect from a Host"), this, &TableMenus::disconnectChosen);
    exitHost_ = multiplayer->addAction(tr("&Exit Host Mode"), this, &TableMenus::exitHostChosen);
    host_ = multiplayer->addAction(tr("&Host Spades Game"), QKeySequence("Ctrl+H"), this,
                                   &TableMenus::hostChosen);
    invite_ = multiplayer->addAction(tr("Copy &Invitation"), this, &TableMenus::invitationChosen);
    connect_->setObjectName("connectAction");
    disconnect_->setObjectName("disconnectAction");
    exitHost_->setObjectName("exitHostAction");
    host_->setObjectName("hostAction");
    invite_->setObjectName("invitationAction");
    // Starts the items as for an idle table. This must come after all five pointers are set,
    // because ShowNetworkState uses each of them.
    ShowNetworkState(false, false);
    // This action is not kept in a member, so the network state does not affect it.
    multiplayer
        ->addAction(tr("&Join The Raravi Vera"), QKeySequence("Ctrl+J"), this,
                    &TableMenus::lobbyChosen)
        ->setObjectName("lobbyAction");
}

void TableMenus::AddHelp(QMenuBar* bar) {
    QMenu* help = bar->addMenu(tr("&Help"));
    help->addAction(tr("C&ontents"), QKeySequence("F1"), this, &TableMenus::helpChosen)
        ->setObjectName("helpAction");
    help->addSeparator();
    help->addAction(tr("A&bout"), this, &TableMenus::aboutChosen)->setObjectName("aboutAction");
}

// Connecting and hosting exclude each other: both are offered only when idle. With hosting true
// and client false, for example, just Exit Host Mode and Copy Invitation of the five stay enabled.
void TableMenus::ShowNetworkState(bool hosting, bool client) {
    const bool idle = !hosting && !client;
    connect_->setEnabled(idle);
    host_->setEnabled(idle);
    disconnect_->setEnabled(client);
    exitHost_->setEnabled(hosting);
    invite_->setEnabled(hosting);
}

}  // namespace trumbello
