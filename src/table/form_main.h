#pragma once

#include <QList>
#include <QMainWindow>
#include <memory>

#include "engine/table_view.h"
#include "table/card_motion.h"
#include "table/hand_row.h"

class QLabel;

namespace trumbello {

struct PlayerPreferences;
class AboutBox;
class BidPanel;
class ButtonRow;
class CardImage;
class CardPictures;
class ChatArea;
class ConnectionIndicator;
class HelpViewer;
class NoticeWindow;
class PassPanel;
class PlayerKinds;
class ScoreBoxes;
class ScoreWindows;
class SeatBoxes;
class SoundPlayer;
class SpectatorEye;
class TableMenus;
class TableShape;
class TrickArea;
struct GameState;

// The table window: the four seats around the table, the local hand, the
// trick, the bid and pass panels, the scores, the buttons and the table chat,
// each a part of its own. It shows what the engine tells it (TableView),
// mapping seats to screen positions, and reports the player's inputs as
// signals; the game itself runs elsewhere. Closing it closes every window of
// the program.
class FormMain : public QMainWindow, public TableView {
    Q_OBJECT
  public:
    using CardTag = HandRow::Tag;
    using Animation = AnimationSpeed;

    FormMain(CardPictures& pictures, SoundPlayer& sounds);
    ~FormMain() override;

    // The game state the window shows; set once, before the first game.
    void Attach(const GameState& state);
    // Opens the help window at a numbered topic.
    void ShowHelp(int topic);
    // The about box, centred over the lobby window while only that one is in view.
    void ShowAbout();
    void SetLobbyWindow(const QWidget* lobby) { lobby_ = lobby; }

    void SetAnimation(Animation mode);
    void SetShiftingDisabled(bool disabled);
    // Table colour, card back, animation, shifting and sounds as the player chose.
    void ApplyPreferences(const PlayerPreferences& preferences);
    // Back to the state before any table: seats hidden, hand and panels cleared.
    void ResetTableView() override;
    void SetBlinkMilliseconds(int milliseconds);
    // The menus and the Start button of an idle table, a hosted one or one joined as a client.
    void SetNetworkMenus(bool hosting, bool client);
    // Notices and hand reports close by themselves after `milliseconds` (0: they wait for OK).
    void SetAutoDismiss(int milliseconds) { autoDismiss_ = milliseconds; }
    CardTag Tag(int slot) const { return hand_->TagOf(slot); }
    // The who-list entry selected (see ChatArea::SelectedWho).
    QString SelectedWho(bool selectFirst) const;
    void ClearChatEntry();

    // What the table shows, by hand slot or screen position.
    CardImage* HandImage(int slot) const { return hand_->Image(slot); }
    CardImage* Holder(int position) const;
    TableShape* BidMarker(int position) const;
    QLabel* BidLine(int position) const;
    QLabel* SeatName(int position) const;
    TableShape* ScoreBox(int box) const;

    // TableView
    void SetBusyPointer(int pointer) override;
    void PlaySoundEvent(std::string_view name) override;
    void ShowHand() override;
    void ResetHandTags() override;
    void SetHandFaceDown() override;
    void SetHandFaceUp() override;
    void ResetHandRow() override;
    void EnableCardInput() override;
    void RaiseCard(int slot) override;
    void LowerAllCards() override;
    void ShowCardBackInPlace(int slot) override;
    void FlyOwnCard(int slot, Card card) override;
    void ShowTrickPicture(int seat, int picture) override;
    void ClearTurnMarkers() override;
    void FlashWinningCard(int seat, Card card) override;
    void CollectTrick(int winner) override;
    void EnableLastTrick(bool enabled) override;
    void ShowBidMarker(int seat, std::string_view bid, int fontSize) override;
    void HideBidMarkers() override;
    bool BidMarkersShown() const override;
    void SetBidLabel(int seat, std::string_view text) override;
    void OpenBidPanel() override;
    void CloseBidPanel() override;
    void ShowPassButton(std::string_view caption, bool focus) override;
    void HidePassButton(std::string_view caption) override;
    void SetAutoPlayCaption(std::string_view caption) override;
    void SetScoreLabel(int seat, int score) override;
    void SetBagLabel(int seat, int bags) override;
    void ShowGameResult(GameResult result) override;
    void ShowStartButton(std::string_view caption) override;
    void SetStartCaption(std::string_view caption) override;
    std::string_view StartCaption() const override;
    void NewGameReset() override;
    void ShowTableForGame() override;
    void PrepareTableForGame() override;
    void ShowSeatName(int seat, std::string_view name) override;
    void HistoryChanged(bool partners) override;
    void SetSheetTotals(bool partners) override;
    void BringScoreSheetToFront(bool partners) override;
    void ShowHandReport(bool partners) override;
    void ShowChatLine(std::string_view text) override;
    void ShowNotice(std::string_view text) override;
    void SetCaption(std::string_view caption) override;
    void ShowNetworkMenus(bool connected) override;
    void ClearChat() override;
    void ShowWhoList(const std::vector<std::string>& entries) override;
    void ShowConnectionIndicator(bool connected) override;
    void ShowSpectatorIcon(bool shown) override;
    void ShowPlayerKind(int seat, std::string_view kind) override;
    void ShowWatchedHand(const std::array<Card, kHandSize>& cards) override;
    void ShowTableFromSeat(int mySeat) override;
    void ShowGameSettings(const HouseRules& rules) override;
    bool BidPanelShown() const override;
    // "Hint" for a bid: the open bid panel shows its cards and selects `bid`.
    void SuggestBid(const std::string& bid);

  signals:
    void startRequested();
    void hostRequested();
    void connectRequested();
    void disconnectRequested();
    void exitHostRequested();
    void cardChosen(int slot);
    void bidChosen(int button, const QString& listText);
    void passPressed(const QList<int>& selectedSlots);
    void autoPlayPressed();
    void soundsRequested();
    void optionsRequested();
    void hintRequested();
    void newsRequested();
    void lobbyRequested();
    void chatLineEntered(const QString& text);
    void whoListGesture();
    void statisticsRequested();
    // A hand's summary is shown: its bids, tricks and the scores stand in the game state.
    void handReported();
    // A game starts, or the table is cleared as when it is left.
    void tableCleared();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildTable();
    void ConnectParts();
    void ConnectMenus();
    void SetTableColour(const QColor& colour);
    int Position(int seat) const;
    int ScoreBoxOf(int seat) const;

    CardPictures& pictures_;
    SoundPlayer& sounds_;
    const GameState& State() const { return *state_; }
    const GameState* state_ = nullptr;
    Animation animation_ = Animation::Regular;
    int autoDismiss_ = 0;

    QWidget* table_ = nullptr;
    ScoreBoxes* scoreBoxes_ = nullptr;
    SeatBoxes* seats_ = nullptr;
    TrickArea* trick_ = nullptr;
    BidPanel* bidPanel_ = nullptr;
    PassPanel* passPanel_ = nullptr;
    HandRow* hand_ = nullptr;
    ButtonRow* buttons_ = nullptr;
    ChatArea* chat_ = nullptr;
    SpectatorEye* eye_ = nullptr;
    ConnectionIndicator* indicator_ = nullptr;
    PlayerKinds* kinds_ = nullptr;
    TableMenus* menus_ = nullptr;
    NoticeWindow* notice_ = nullptr;
    HelpViewer* help_ = nullptr;
    AboutBox* about_ = nullptr;
    const QWidget* lobby_ = nullptr;
    std::unique_ptr<ScoreWindows> scores_;
};

}  // namespace trumbello
