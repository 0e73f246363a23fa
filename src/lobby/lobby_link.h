#pragma once

namespace trumbello {

// Where the lobby's connection to its IRC server stands. The user opens it
// (Connect) and closes it (Disconnect, or the server refuses the login).
// While open it searches for a server, asks the user about a certificate
// that did not verify, is online (logging in or joined) or is offline,
// having given up. A joined connection that is lost is wanted back: the
// states named "...ToRejoin" and Rejoining are the way back, on which the
// connection tries again by itself (from the event loop, then at each tick)
// and a search that fails tells the user nothing.
enum class LobbyLink {
    Closed,
    Searching,  // trying a server, or waiting a moment before the next
    Asking,     // a server's certificate was refused; the user is asked
    Online,     // the socket is connected: logging in, then joined
    Offline,    // every server was tried, or the connection went before it was joined
    Rejoining,  // a new search is due
    SearchingToRejoin,
    AskingToRejoin,
    OnlineToRejoin,  // until the login is done
};

enum class LobbyEvent {
    Open,                // the user connects, or the connection tries again by itself
    Attempt,             // a server is tried
    Reached,             // the socket is connected (and encrypted, for a secure server)
    CertificateRefused,  // the server's certificate did not verify and was not trusted
    AttemptFailed,       // an attempt failed and another follows
    GaveUp,              // the last attempt failed
    LostJoined,          // a joined connection was lost
    Dropped,   // the connection went before it was joined, or a line found its socket closed
    LoggedIn,  // the server took the login
    Close,     // the user disconnects, or the server refuses the login
};

// The one place that says where each event leads; an event that cannot come
// in a state leaves it as it is.
LobbyLink NextLink(LobbyLink link, LobbyEvent event);

inline bool IsSearching(LobbyLink link) {
    return link == LobbyLink::Searching || link == LobbyLink::SearchingToRejoin;
}
inline bool IsOnline(LobbyLink link) {
    return link == LobbyLink::Online || link == LobbyLink::OnlineToRejoin;
}
// A server is being sought: there is no connection yet to send a line on,
// and a line typed now neither ends the search nor counts as a loss.
inline bool IsSeeking(LobbyLink link) {
    return IsSearching(link) || link == LobbyLink::Asking || link == LobbyLink::AskingToRejoin;
}
// A lost joined connection is being got back.
bool WantedBack(LobbyLink link);
// Nothing is open or being sought: the user may connect, not disconnect.
bool IsIdle(LobbyLink link);

}  // namespace trumbello
