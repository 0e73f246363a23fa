/*
 * Holds the lobby's side of the IRC conversation: it takes in the server's lines, keeps the lists
 * of names and games, and passes lines to send, log texts and notices to the LobbyOutput. A
 * session starts with Begin, then LoginLines, then HandleLine for each line received, and finishes
 * with End. The first list of names for the channel marks the login as done. This program's own
 * table advertisement is kept apart from the session lists and is repeated as people join.
 */
#include "lobby/lobby_protocol.h"

#include <cctype>

#include "engine/clock.h"
#include "engine/user_text.h"
#include "lobby/game_listing_messages.h"
#include "lobby/public_address.h"
#include "wire/packet_codec.h"
#include "wire/text_cuts.h"

namespace trumbello {
namespace {

constexpr char kCtcp = '\x01';
// Split in two because a hexadecimal escape takes in as many hex digits as follow: in one piece,
// the "A" and "C" of ACTION would become part of the character's value.
constexpr std::string_view kAction =
    "\x01"
    "ACTION ";

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The parameters from `first` on as the line gave them, the trailing one with its ":".
std::string Rest(const IrcMessage& message, std::size_t first) {
    // With the parameters "#room" and a trailing "hello all", starting at 1 gives ":hello all".
    std::string rest;
    for (std::size_t n = first; n < message.Params.size(); ++n) {
        if (!rest.empty()) rest += ' ';
        if (message.HasTrailing && n + 1 == message.Params.size()) rest += ':';
        rest += message.Params[n];
    }
    return rest;
}

bool HasListingMarker(std::string_view text) {
    return text.find(kNewGameMarker) != std::string_view::npos ||
           text.find(kGameInfoMarker) != std::string_view::npos ||
           text.find(kRemoveGameMarker) != std::string_view::npos;
}

// An event line of the chat log, which the lobby window shows in the player's language.
std::string LogLine(std::string_view source, std::initializer_list<std::string_view> parts) {
    return ComposeText("Lobby", source, parts);
}

std::string WithoutCr(std::string_view text) {
    if (text.ends_with('\r')) text.remove_suffix(1);
    return std::string(text);
}

}  // namespace

LobbyProtocol::LobbyProtocol(LobbyOutput& output, const Clock& clock, LobbySettings settings)
    : out_(output), clock_(clock), settings_(std::move(settings)) {}

void LobbyProtocol::Begin(std::string nickname, bool alternate) {
    // Copied before the move below, which empties the parameter. nickname_ may change during the
    // session, while chosenNickname_ stays the base for retries.
    nickname_ = nickname;
    chosenNickname_ = std::move(nickname);
    nicknameRetries_ = 0;
    alternate_ = alternate;
    channel_ = kMainChannel;
    room_ = Room::Main;
    joined_ = false;
    welcomed_ = false;
    whoisOfOwn_ = false;
    ClearLists();
}

std::vector<std::string> LobbyProtocol::LoginLines(std::string_view localIp) const {
    std::vector<std::string> lines;
    if (!alternate_) lines.push_back("PASS " + settings_.ServerPassword);
    const std::string ip(localIp);
    lines.push_back(
        Lower("USER " + nickname_ + " " + nickname_ + "." + ip + " " + ip + " " + nickname_));
    lines.push_back("NICK " + nickname_);
    lines.push_back("JOIN " + channel_ + " " + settings_.ChannelKey);
    return lines;
}

// The advertised table is not cleared here, so it is announced again when this program next joins
// a channel.
void LobbyProtocol::End() {
    joined_ = false;
    welcomed_ = false;
    ClearLists();
}

void LobbyProtocol::ClearLists() {
    names_.Clear();
    games_.Clear();
    out_.ListsChanged();
}

void LobbyProtocol::HandleLine(std::string_view line) {
    const auto message = ParseIrcMessage(line);
    if (message) Handle(*message, line);
}

void LobbyProtocol::Handle(const IrcMessage& message, std::string_view line) {
    // Before the channel is joined an ERROR means the login failed, and the user is told. Once
    // joined it falls through to HandleServerLine, which does nothing with it.
    if (!joined_ && message.Command == "ERROR") {
        out_.Notice(ComposeText("Lobby",
                                USER_TEXT("Lobby", "Error Connecting to The Raravi Vera: %1"),
                                {WithoutCr(line)}));
        out_.Refused(
            ComposeText("Lobby", USER_TEXT("Lobby", "Disconnected from The Raravi Vera.")));
        return;
    }
    // Answered at any stage, since a server drops a client that leaves its PING unanswered. The
    // reply must carry the same text.
    if (message.Command == "PING") {
        out_.Send("PONG :" + message.Last());
        return;
    }
    if (message.FromUser()) {
        HandleUserLine(message);
    } else {
        HandleServerLine(message);
    }
}

std::string LobbyProtocol::RoomName() const {
    return room_ == Room::Main ? "The Raravi Vera" : "The Zuvuze Zozara";
}

void LobbyProtocol::ShowTopic(std::string_view topic) {
    out_.SetCaption(" " + RoomName() + ": " + std::string(topic));
}

void LobbyProtocol::HandleServerLine(const IrcMessage& message) {
    const std::string& numeric = message.Command;
    if (numeric == "001") {
        Welcomed(message);
    } else if (numeric == "311" || numeric == "378" || numeric == "318") {
        HandleWhoisReply(message);
    } else if (numeric == "433") {
        // Once joined, a refused nickname leaves the present one in use, so no other is tried.
        if (!joined_) NicknameInUse();
    } else if (numeric == "376" || numeric == "422") {
        // 376 ends the server's message of the day and 422 says there is none. The JOIN sent with
        // the login may have come too early for the server to take it, so it is sent again here.
        out_.Send("JOIN " + channel_ + " " + settings_.ChannelKey);
    } else if (numeric == "332") {
        ShowTopic(message.Last());
    } else if (numeric == "353") {
        HandleNames(message);
    }
}

// The welcome's host part, when it is an address, says where the server sees
// this program; it is often a host name or a cloak, so the server is asked
// about this program too (its reply names the address).
void LobbyProtocol::Welcomed(const IrcMessage& message) {
    if (const auto seen = AddressInWelcome(message.Last())) out_.SeenAt(*seen);
    out_.Send("WHOIS " + message.Param(0));
    whoisOfOwn_ = true;
}

// The replies about this program tell its address; the one asked for at the
// welcome is not shown in the chat log. Others' 311 lines are.
void LobbyProtocol::HandleWhoisReply(const IrcMessage& message) {
    const bool own = SameNick(message.Param(1), nickname_);
    const std::string& numeric = message.Command;
    if (numeric == "318") {
        // The end of the reply to the WHOIS sent at the welcome. From here on a 311 about this
        // program was asked for by the user and is shown.
        if (own) whoisOfOwn_ = false;
        return;
    }
    if (own) {
        // A 311 gives the host as a parameter of its own; a 378 has it inside a sentence.
        const auto seen = numeric == "311" ? PublicAddress(message.Param(3))
                                           : AddressConnectingFrom(message.Last());
        if (seen) out_.SeenAt(*seen);
    }
    if (numeric == "311" && !(own && whoisOfOwn_)) out_.Log("*** " + Rest(message, 1));
}

// Another nickname is tried a few times, "name_1" and so on; then the lobby gives up.
void LobbyProtocol::NicknameInUse() {
    if (nicknameRetries_ < kNicknameRetries) {
        ++nicknameRetries_;
        // Built from the chosen nickname rather than the last one tried, so "_1" is followed by
        // "_2" and not by "_1_2".
        nickname_ = std::string(FirstCharacters(chosenNickname_, 6)) + "_" +
                    std::to_string(nicknameRetries_);
        out_.Send("NICK " + nickname_);
        return;
    }
    out_.Notice(ComposeText(
        "Lobby", USER_TEXT("Lobby",
                           "The nickname you have selected is already in use.  Please select "
                           "another in the OPTIONS sections and try again.")));
    out_.Refused(ComposeText("Lobby", USER_TEXT("Lobby", "Disconnected from The Raravi Vera.")));
}

void LobbyProtocol::HandleNames(const IrcMessage& message) {
    // The channel stands just before the names. A list for another channel, such as the room just
    // left, must not mix with this one.
    if (message.Params.size() < 2 || message.Param(message.Params.size() - 2) != channel_) return;
    std::string_view names = message.Params.back();
    while (!names.empty()) {
        const auto space = names.find(' ');
        names_.Add(names.substr(0, space));
        names = space == std::string_view::npos ? std::string_view() : names.substr(space + 1);
    }
    out_.ListsChanged();
    joined_ = true;
    // A long list comes in several 353 lines. Each adds its names, but only the first after Begin
    // or SwitchRoom goes on to the greeting and LoggedInAs.
    if (welcomed_) return;
    welcomed_ = true;
    out_.Log(" ");
    out_.Log(ComposeText("Lobby", USER_TEXT("Lobby", "Login successful,  welcome to %1!"),
                         {RoomName()}));
    out_.SetStatus("Connected");
    out_.Log("");
    out_.LoggedInAs(nickname_);
}

void LobbyProtocol::HandleUserLine(const IrcMessage& message) {
    const std::string nick = message.Nick();
    const std::string& command = message.Command;
    if (command == "TOPIC") {
        out_.Log(LogLine(USER_TEXT("Lobby", "*** %1(%2) changes topic to %3"),
                         {nick, message.Address(), Rest(message, 1)}));
        ShowTopic(message.Last());
    } else if (command == "NICK") {
        names_.Remove(nick);
        names_.Add(message.Last());
        // The server confirms a change of this program's own nickname this way too; without
        // following it, later lines about this program would be taken for someone else's.
        if (SameNick(nick, nickname_)) nickname_ = message.Last();
        out_.Log(LogLine(USER_TEXT("Lobby", "*** %1 is now known as %2"), {nick, message.Last()}));
        out_.ListsChanged();
    } else if (command == "JOIN") {
        // This program's own arrival is not logged, and its name comes with the list of names
        // instead.
        if (!SameNick(nick, nickname_)) {
            out_.Log(LogLine(USER_TEXT("Lobby", "[-Enter-] %1"), {nick}));
            names_.Add(nick);
            out_.ListsChanged();
        }
        // Whoever joins has heard none of the earlier messages, so the table is announced again.
        // This program's own JOIN counts too, which brings the advertisement into a new room or a
        // new connection.
        RepeatAdvertisement();
    } else if (command == "PART" || command == "QUIT") {
        // SwitchRoom has already cleared the lists by the time the server confirms the PART, so
        // there is nothing to take out.
        if (command == "PART" && SameNick(nick, nickname_)) return;
        out_.Log(LogLine(USER_TEXT("Lobby", "[-Exit-] %1"), {nick}));
        names_.Remove(nick);
        out_.ListsChanged();
    } else if (command == "KICK") {
        out_.Log(LogLine(USER_TEXT("Lobby", "*** %1 has removed %2 from the channel."),
                         {nick, message.Param(1)}));
        names_.Remove(message.Param(1));
        out_.ListsChanged();
    } else if (command == "MODE") {
        out_.Log(LogLine(USER_TEXT("Lobby", "*** %1 sets mode %2"), {nick, Rest(message, 1)}));
    } else if (command == "NOTICE" || command == "PRIVMSG") {
        HandleMessage(message);
    }
}

void LobbyProtocol::HandleMessage(const IrcMessage& message) {
    const std::string nick = message.Nick();
    const std::string text = message.Last();
    if (message.Command == "NOTICE") {
        out_.TableNotice(
            LogLine(USER_TEXT("Lobby", "*** NOTICE (%1) %2"), {nick, Rest(message, 1)}));
        out_.Log(LogLine(USER_TEXT("Lobby", "*** NOTICE (%1)  %2"), {nick, Rest(message, 1)}));
        if (AsciiUpper(nick).find("NICKSERV") != std::string::npos &&
            text.find("This nick is owned by someone") != std::string::npos) {
            out_.Notice(ComposeText(
                "Lobby",
                USER_TEXT(
                    "Lobby",
                    "Notice: The nickname you are using is already registered to another "
                    "user.  Please disconnect, select a new nickname and reconnect.  You "
                    "will be disconnected in 60 seconds if you do not disconnect manually.")));
        }
        return;
    }
    if (text.starts_with(kCtcp)) {
        // Of the requests wrapped in the \x01 character only ACTION is shown, as "nick text". The
        // others, and an ACTION without its closing character, are dropped unanswered.
        if (!text.starts_with(kAction)) return;
        const auto close = text.find(kCtcp, kAction.size());
        if (close == std::string::npos) return;
        out_.Log(nick + " " + text.substr(kAction.size(), close - kAction.size()));
        return;
    }
    // A message addressed to a channel name is room talk; any other was sent to this program alone
    // and is marked as private in the log.
    if (message.Param(0).starts_with('#')) {
        HandleChannelText(message, text);
    } else {
        out_.Log("[*-" + nick + "-*] " + text);
    }
}

void LobbyProtocol::HandleChannelText(const IrcMessage& message, const std::string& text) {
    const std::string nick = message.Nick();
    if (text.find(kBroadcastMarker) != std::string::npos) {
        const std::string& sender = settings_.BroadcasterNick;
        const std::string address = message.Address();
        // An empty text is found in any address, so both settings must be filled in before the
        // searches mean anything. The sender's nickname must match, and its address must contain
        // that name in lower case as well as the domain. A broadcast that does not pass is dropped
        // without a trace in the chat log.
        const bool trusted = !sender.empty() && !settings_.BroadcasterDomain.empty() &&
                             SameNick(nick, sender) &&
                             address.find(Lower(sender)) != std::string::npos &&
                             address.find(settings_.BroadcasterDomain) != std::string::npos;
        if (trusted && text.find('~') != std::string::npos) out_.Notice(FieldOf(text, 1));
        return;
    }
    if (HasListingMarker(text)) {
        // Taken only from someone on the list of names of the present room, so a late message from
        // the room just left adds nothing. Either way the raw text stays out of the chat log.
        if (message.Param(0) == channel_ && names_.Contains(nick)) HandleListing(text);
        return;
    }
    out_.Log("<" + nick + "> " + text);
}

void LobbyProtocol::HandleListing(std::string_view text) {
    const auto parts = ReadListingMessage(text);
    if (!parts) return;
    const auto added = games_.Apply(*parts, clock_.Seconds());
    if (added) out_.Log(LogLine(USER_TEXT("Lobby", "[-NewGame-] %1"), {*added}));
    out_.ListsChanged();
}

bool LobbyProtocol::SwitchRoom() {
    if (!joined_) return false;
    const bool toLounge = room_ == Room::Main;
    // The order matters: PART must name the old channel, so channel_ changes only after it is
    // sent, and JOIN then names the new one. joined_ stays true throughout; clearing welcomed_
    // lets the new room's first list of names greet the user again.
    ClearLists();
    out_.Send("PART " + channel_);
    channel_ = toLounge ? kLoungeChannel : kMainChannel;
    room_ = toLounge ? Room::Lounge : Room::Main;
    welcomed_ = false;
    out_.Send("JOIN " + channel_ + " " + settings_.ChannelKey);
    out_.SetCaption(" " + RoomName());
    return true;
}

void LobbyProtocol::SendChat(std::string_view input) {
    // One line end in front is skipped and the text stops at the next: "\r\nhi\r\nthere" sends
    // "hi". Left in, a line end would split the message into a second command.
    if (input.starts_with('\r')) input.remove_prefix(1);
    if (input.starts_with('\n')) input.remove_prefix(1);
    input = input.substr(0, input.find_first_of("\r\n"));
    if (input.empty()) return;
    out_.Send("PRIVMSG " + channel_ + " :" + std::string(input));
    // A server does not send a client's own message back to it, so the text is logged here.
    out_.Log("<" + nickname_ + "> " + std::string(input));
}

void LobbyProtocol::Whois(std::string_view name) {
    out_.Send("WHOIS " + std::string(WithoutMark(name)));
}

void LobbyProtocol::SendToChannel(std::string_view text) {
    // The blank after the colon becomes part of the text; ReadListingMessage skips whatever stands
    // before the "&".
    out_.Send("PRIVMSG " + channel_ + " : " + std::string(text));
}

// Sent to the room and taken into this program's own listing.
void LobbyProtocol::SendListing(std::string_view marker, std::string_view text) {
    const std::string message = ListingMessage(marker, adAddress_, text);
    SendToChannel(message);
    HandleListing(message);
}

void LobbyProtocol::AdvertiseTable(std::string_view address, std::string_view entry,
                                   std::string_view info) {
    // Withdrawn before the fields below change, because the removal must carry the old address and
    // entry for other programs to find it.
    if (!adEntry_.empty() && (adAddress_ != address || adEntry_ != entry)) WithdrawTable();
    adAddress_ = address;
    adEntry_ = entry;
    adInfo_ = info;
    SendListing(kNewGameMarker, adEntry_);
    ++gameInfoCounter_;
    // The information goes out with one call in four: the counter sends it at 1, stays quiet at 2,
    // 3 and 4, and at 5 goes back to 1 and sends again.
    if (gameInfoCounter_ != 1 && gameInfoCounter_ <= 4) return;
    gameInfoCounter_ = 1;
    SendListing(kGameInfoMarker, adInfo_);
}

void LobbyProtocol::RepeatAdvertisement() {
    if (adEntry_.empty()) return;
    SendListing(kNewGameMarker, adEntry_);
    SendListing(kGameInfoMarker, adInfo_);
}

void LobbyProtocol::WithdrawTable() {
    if (adEntry_.empty()) return;
    SendListing(kRemoveGameMarker, adEntry_);
    // Cleared only after the removal is sent, which still needs the text. An empty adEntry_ means
    // no table is advertised, so a second call does nothing.
    adEntry_.clear();
}

void LobbyProtocol::ExpireGames() {
    // Old games go only when this is called, so it has to run regularly; the display is refreshed
    // only if an entry went.
    if (games_.Expire(clock_.Seconds())) out_.ListsChanged();
}

}  // namespace trumbello
