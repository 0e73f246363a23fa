#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/cards.h"
#include "engine/game_result.h"
#include "engine/house_rules.h"
#include "engine/seat_kind.h"

namespace trumbello {

// Every visible effect the rules name. The table window implements it; a
// headless table uses it as it is (every call does nothing), and tests record
// the calls. Seats are seat numbers 1..4; the window maps them to positions.
// The mouse pointer over the table: the usual one, or the busy one while the
// table deals, animates a trick or waits for a host.
enum class Pointer { Normal, Busy };

class TableView {
  public:
    virtual ~TableView() = default;

    virtual void SetBusyPointer(Pointer /*pointer*/) {}
    virtual void PlaySoundEvent(std::string_view /*name*/) {}

    // The local hand (the host's seat 1, or a client's own seat).
    virtual void ShowHand() {}
    virtual void ResetHandTags() {}
    virtual void SetHandFaceDown() {}
    virtual void SetHandFaceUp() {}
    virtual void ResetHandRow() {}
    virtual void EnableCardInput() {}
    virtual void RaiseCard(int /*slot*/) {}
    virtual void LowerAllCards() {}
    virtual void ShowCardBackInPlace(int /*slot*/) {}
    // The local player's card in `slot` flies to its trick place.
    virtual void FlyOwnCard(int /*slot*/, Card /*card*/) {}

    // The four trick-card places in the middle of the table; picture 0 is empty.
    virtual void ShowTrickPicture(int /*seat*/, int /*picture*/) {}
    virtual void ClearTurnMarkers() {}
    virtual void FlashWinningCard(int /*seat*/, Card /*card*/) {}
    virtual void CollectTrick(int /*winner*/) {}
    virtual void EnableLastTrick(bool /*enabled*/) {}

    // Bids: markers, labels, the bid panel.
    virtual void ShowBidMarker(int /*seat*/, std::string_view /*bid*/, int /*fontSize*/) {}
    virtual void HideBidMarkers() {}
    virtual void SetBidLabel(int /*seat*/, std::string_view /*text*/) {}
    virtual void OpenBidPanel() {}
    virtual void CloseBidPanel() {}

    // The pass button with its frame.
    virtual void ShowPassButton(std::string_view /*caption*/, bool /*focus*/) {}
    virtual void HidePassButton(std::string_view /*caption*/) {}

    virtual void SetAutoPlayCaption(std::string_view /*caption*/) {}

    // Scores: table labels, the score sheets, the hand report, the result.
    virtual void SetScoreLabel(int /*seat*/, int /*score*/) {}
    virtual void SetBagLabel(int /*seat*/, int /*bags*/) {}
    virtual void HistoryChanged(bool /*partners*/) {}
    virtual void SetSheetTotals(bool /*partners*/) {}
    virtual void ShowGameResult(GameResult /*result*/) {}
    virtual void BringScoreSheetToFront(bool /*partners*/) {}
    virtual void ShowHandReport(bool /*partners*/) {}
    // Enables and shows the start button; an empty caption keeps the current one.
    virtual void ShowStartButton(std::string_view /*caption*/) {}
    virtual void SetStartCaption(std::string_view /*caption*/) {}

    // A game starts: the table shows the seats, names and score boxes it needs.
    virtual void NewGameReset() {}
    virtual void ShowTableForGame() {}
    virtual void PrepareTableForGame() {}
    virtual void ShowSeatName(int /*seat*/, std::string_view /*name*/) {}

    // Messages: a line in the own table chat window, the notice window.
    virtual void ShowChatLine(std::string_view /*text*/) {}
    virtual void ShowNotice(std::string_view /*text*/) {}

    // The table as a connected program sees it.
    virtual void SetCaption(std::string_view /*caption*/) {}
    // "&Connect to a Host", "&Disconnect from a Host", "&Host Spades Game" and
    // Start as they stand while connected to a host, or while idle.
    virtual void ShowNetworkMenus(bool /*connected*/) {}
    virtual void ShowConnectionIndicator(bool /*connected*/) {}
    virtual void ClearChat() {}
    // The list of people at the table, in list order.
    virtual void ShowWhoList(const std::vector<std::string>& /*entries*/) {}
    virtual void ShowSpectatorIcon(bool /*shown*/) {}
    // The small human or computer icon beside a seat, none for a free one.
    virtual void ShowPlayerKind(int /*seat*/, SeatKind /*kind*/) {}
    // The seats are drawn around `mySeat`, which sits at the bottom.
    virtual void ShowTableFromSeat(int /*mySeat*/) {}
    // The game-settings window with the rules of the game at this table.
    virtual void ShowGameSettings(const HouseRules& /*rules*/) {}
    // A spectator's view of the watched hand: card numbers, a back for -1 or 0.
    virtual void ShowWatchedHand(const std::array<Card, kHandSize>& /*cards*/) {}
    // The window's part of resetting the table: everything seat-related hidden.
    virtual void ResetTableView() {}
};

}  // namespace trumbello
