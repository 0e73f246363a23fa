/*
 * Works out the next state of the lobby connection from the present one and an event. Nothing is
 * stored here: the caller keeps the state and passes it in. NextLink names the stage an event
 * leads to, and Stage picks the plain or the rejoining form of it, so the wish to get a lost
 * connection back survives a whole search.
 */
#include "lobby/lobby_link.h"

namespace trumbello {
namespace {

// The state of the same stage, on the way back to a lost connection or not.
LobbyLink Stage(LobbyLink of, bool wantedBack) {
    switch (of) {
        case LobbyLink::Searching:
        case LobbyLink::SearchingToRejoin:
            return wantedBack ? LobbyLink::SearchingToRejoin : LobbyLink::Searching;
        case LobbyLink::Asking:
        case LobbyLink::AskingToRejoin:
            return wantedBack ? LobbyLink::AskingToRejoin : LobbyLink::Asking;
        case LobbyLink::Online:
        case LobbyLink::OnlineToRejoin:
            return wantedBack ? LobbyLink::OnlineToRejoin : LobbyLink::Online;
        case LobbyLink::Offline:
        case LobbyLink::Rejoining:
            return wantedBack ? LobbyLink::Rejoining : LobbyLink::Offline;
        case LobbyLink::Closed:
            return LobbyLink::Closed;
    }
    return of;
}

}  // namespace

bool WantedBack(LobbyLink link) {
    return link == LobbyLink::Rejoining || link == LobbyLink::SearchingToRejoin ||
           link == LobbyLink::AskingToRejoin || link == LobbyLink::OnlineToRejoin;
}

bool IsIdle(LobbyLink link) {
    return link == LobbyLink::Closed || link == LobbyLink::Offline || link == LobbyLink::Rejoining;
}

LobbyLink NextLink(LobbyLink link, LobbyEvent event) {
    const bool back = WantedBack(link);
    switch (event) {
        case LobbyEvent::Open:
        case LobbyEvent::Attempt:
        case LobbyEvent::AttemptFailed:
            return Stage(LobbyLink::Searching, back);
        case LobbyEvent::Reached:
            // A result that arrives after the user has closed the lobby must not open it again.
            return link == LobbyLink::Closed ? link : Stage(LobbyLink::Online, back);
        case LobbyEvent::CertificateRefused:
            return link == LobbyLink::Closed ? link : Stage(LobbyLink::Asking, back);
        case LobbyEvent::GaveUp:
            return link == LobbyLink::Closed ? link : Stage(LobbyLink::Offline, back);
        case LobbyEvent::LostJoined:
            // Only a live connection can be lost, so a second report of the same loss changes
            // nothing.
            return IsOnline(link) ? LobbyLink::Rejoining : link;
        case LobbyEvent::Dropped:
            // From Online this leads to Offline, but from OnlineToRejoin back to Rejoining, so a
            // rejoin that fails during login is tried again.
            return IsOnline(link) ? Stage(LobbyLink::Offline, back) : link;
        case LobbyEvent::LoggedIn:
            // The stage stays and only the wish to rejoin ends: OnlineToRejoin becomes Online.
            return Stage(link, false);
        case LobbyEvent::Close:
            return LobbyLink::Closed;
    }
    return link;
}

}  // namespace trumbello
