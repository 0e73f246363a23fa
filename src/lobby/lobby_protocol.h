#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lobby/game_listing.h"
#include "lobby/irc_message.h"
#include "lobby/lobby_settings.h"
#include "lobby/names_list.h"

namespace trumbello {

class Clock;

inline constexpr std::string_view kMainChannel = "#trumbello";
inline constexpr std::string_view kLoungeChannel = "#trumbvip";

// What the lobby's conversation with the server shows and sends. The lobby
// window implements it; the connection adds CR LF to each line it sends.
class LobbyOutput {
  public:
    virtual ~LobbyOutput() = default;
    virtual void Send(std::string_view line) = 0;
    virtual void Log(std::string_view text) = 0;
    virtual void Notice(std::string_view text) = 0;
    // A copy of a lobby notice for the table window's chat.
    virtual void TableNotice(std::string_view text) = 0;
    virtual void SetCaption(std::string_view caption) = 0;
    virtual void SetStatus(std::string_view status) = 0;
    // The names list or the game list changed.
    virtual void ListsChanged() = 0;
    // The room welcomed this program under `nickname`, which may carry a
    // suffix the server's nickname clash made.
    virtual void LoggedInAs(std::string_view nickname) = 0;
    // The server sees this program at `address`, a public IPv4 address (from
    // its welcome or its WHOIS reply about this program).
    virtual void SeenAt(std::string_view address) = 0;
    // The server refused the login (an error or no free nickname): the
    // connection closes for good and the chat log reads `logLine`.
    virtual void Refused(std::string_view logLine) = 0;
};

// The lobby's side of the conversation with an IRC server, on parsed lines:
// the login, the room's names, chat, the game listing heard in the channel
// and the host's own advertising. It knows no socket and no widget.
class LobbyProtocol {
  public:
    enum class Room { Main, Lounge };
    static constexpr int kNicknameRetries = 3;

    LobbyProtocol(LobbyOutput& output, const Clock& clock, LobbySettings settings);

    // A connection starts with this nickname, on the main server or an alternate.
    void Begin(std::string nickname, bool alternate);
    // PASS (main server only), USER, NICK and JOIN.
    std::vector<std::string> LoginLines(std::string_view localIp) const;
    // The connection ended: not joined, every list empty.
    void End();

    // One received line; a line that cannot be read is skipped.
    void HandleLine(std::string_view line);
    void Handle(const IrcMessage& message, std::string_view line);

    // The room button: only once joined. Returns whether the room changed.
    bool SwitchRoom();
    void SendChat(std::string_view input);
    void Whois(std::string_view name);

    // The host's table in the listing: a new-game message (after withdrawing
    // an entry that changed), and every fourth time the game information.
    // Whoever enters the room, this program included after a room switch,
    // hears both at once rather than at the next round.
    void AdvertiseTable(std::string_view address, std::string_view entry, std::string_view info);
    void WithdrawTable();
    // Entries not refreshed for 120 seconds go.
    void ExpireGames();

    bool Joined() const { return joined_; }
    bool OnAlternate() const { return alternate_; }
    Room CurrentRoom() const { return room_; }
    const std::string& Channel() const { return channel_; }
    const std::string& Nickname() const { return nickname_; }
    const NamesList& Names() const { return names_; }
    const GameListing& Games() const { return games_; }
    const LobbySettings& Settings() const { return settings_; }

  private:
    void HandleServerLine(const IrcMessage& message);
    void Welcomed(const IrcMessage& message);
    void HandleWhoisReply(const IrcMessage& message);
    void HandleUserLine(const IrcMessage& message);
    void HandleNames(const IrcMessage& message);
    void NicknameInUse();
    void HandleMessage(const IrcMessage& message);
    void HandleChannelText(const IrcMessage& message, const std::string& text);
    void HandleListing(std::string_view text);
    void SendToChannel(std::string_view text);
    void SendListing(std::string_view marker, std::string_view text);
    void RepeatAdvertisement();
    void ShowTopic(std::string_view topic);
    void ClearLists();
    std::string RoomName() const;

    LobbyOutput& out_;
    const Clock& clock_;
    LobbySettings settings_;
    NamesList names_;
    GameListing games_;
    std::string nickname_;
    std::string chosenNickname_;
    int nicknameRetries_ = 0;
    std::string channel_{kMainChannel};
    Room room_ = Room::Main;
    bool alternate_ = false;
    bool joined_ = false;
    bool welcomed_ = false;
    bool whoisOfOwn_ = false;  // the WHOIS asked at the welcome has not ended
    std::string adAddress_;
    std::string adEntry_;
    std::string adInfo_;
    int gameInfoCounter_ = 0;
};

}  // namespace trumbello
