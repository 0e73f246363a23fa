#pragma once

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/table_view.h"
#include "table/card_motion.h"
#include "table/hand_row.h"
#include "ui/table_scale.h"

class QLabel;

namespace trumbello {

struct PlayerPreferences;
class SettingsStore;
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
class ReviewWorker;
class ScoreWindows;
class SeatBoxes;
class SoundPlayer;
class SpectatorEye;
class TableFelt;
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
//
// It is played from the keyboard as well: Left and Right (Home, End) move the
// highlight over the hand, Space raises or lowers the highlighted card, Enter
// plays it, or presses the pass button or the bid panel's default button (a
// focused button: that one), and the number keys choose a numeric bid. A
// refused card or pass is explained on the status line at the foot of the
// window, and the plate of the seat whose turn it is is lit.
class FormMain : public QMainWindow, public TableView {
    Q_OBJECT
  public:
    using CardTag = HandRow::Tag;
    using Animation = AnimationSpeed;

    FormMain(CardPictures& pictures, SoundPlayer& sounds);
    ~FormMain() override;

    // Opens where the window was last, or at a size that suits the screen, and
    // keeps its place in `settings` when it closes.
    void KeepPlaceIn(SettingsStore& settings);
    // How large the table is drawn, from the window's size.
    TableScale Scale() const;
    // The game state the window shows; set once, before the first game.
    void Attach(const GameState& state);
    // Opens the help window at a numbered topic.
    void ShowHelp(int topic);
    // "Review Hands": the Review window of the game's finished hands at the
    // last of them (one window at a time), or a word that there is none yet.
    void OpenReview();
    // The about box, centred over the lobby window while only that one is in view.
    void ShowAbout();
    void SetLobbyWindow(const QWidget* lobby) { lobby_ = lobby; }

    void SetAnimation(Animation mode);
    void SetShiftingDisabled(bool disabled);
    // Table colour, card back, card deck, animation, game speed, shifting and
    // sounds as the player chose.
    void ApplyPreferences(const PlayerPreferences& preferences);
    // Back to the state before any table: seats hidden, hand and panels cleared.
    void ResetTableView() override;
    // How long the winner's blink and each frame of a slide last.
    void SetSpeed(GameSpeed speed);
    // Runs `work` with the trick's animations at the instant pace, then goes
    // back to the pace before.
    void AtInstantPace(const std::function<void()>& work);
    // The menus and the Start button of an idle table, a hosted one or one joined as a client.
    void SetNetworkMenus(bool hosting, bool client);
    // Notices and hand reports close by themselves after `milliseconds` (0: they wait for OK);
    // such a notice is also written to the standard error.
    void SetAutoDismiss(int milliseconds) { autoDismiss_ = milliseconds; }
    CardTag Tag(int slot) const { return hand_->TagOf(slot); }
    // The hand slot the keys act on, -1 when no card can be chosen.
    int HighlightedSlot() const { return hand_->Highlighted(); }
    // The status line's message, and a new one.
    QString StatusText() const;
    void ShowStatus(const QString& text);
    // Lights the plate of the seat whose turn it is; when the turn to play or
    // to pass comes to the local player the hand takes the keyboard focus,
    // unless a chat line is being typed.
    void ShowTurn();
    // The who-list entry selected (see ChatArea::SelectedWho).
    QString SelectedWho(bool selectFirst) const;
    void ClearChatEntry();

    // What the table shows, by hand slot or screen position.
    CardImage* HandImage(int slot) const { return hand_->Image(slot); }
    CardImage* Holder(int position) const;
    TableShape* BidMarker(int position) const;
    QLabel* BidLine(int position) const;
    QLabel* SeatName(int position) const;
    TableShape* SeatPlate(int position) const;
    // The screen position whose plate is lit for the turn, 0 for none.
    int TurnPlate() const;
    TableShape* ScoreBox(int box) const;

    // TableView
    void SetBusyPointer(Pointer pointer) override;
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
    void ShowPlayerKind(int seat, SeatKind kind) override;
    void ShowWatchedHand(const std::array<Card, kHandSize>& cards) override;
    void ShowTableFromSeat(int mySeat) override;
    void ShowGameSettings(const HouseRules& rules) override;
    bool BidPanelShown() const;
    // "Hint" for a bid: the open bid panel shows its cards and selects `bid`.
    void SuggestBid(const std::string& bid);

  signals:
    void startRequested();
    void hostRequested();
    void connectRequested();
    void disconnectRequested();
    void exitHostRequested();
    void invitationRequested();
    void cardChosen(int slot);
    void bidChosen(int button, const QString& listText);
    void passPressed(const QList<int>& selectedSlots);
    void autoPlayPressed();
    void soundsRequested();
    void optionsRequested();
    void hintRequested();
    void undoRequested();
    void claimRequested();
    void newsRequested();
    void lobbyRequested();
    void chatLineEntered(const QString& text);
    void whoListGesture();
    void statisticsRequested();
    // A hand's summary is shown: its bids, tricks and the scores stand in the game state.
    void handReported();
    // The table is cleared, as when it is hosted, joined or left.
    void tableCleared();
    // A game starts at this table with its first hand.
    void gameStarted();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // Draws the cards with the stored deck (the default one in place of a deck
    // that is gone), redrawing those in view when the deck changes.
    void UseCardDeck(std::string_view stored);
    void BuildTable();
    void ConnectParts();
    void ConnectMenus();
    void SetTableColour(const QColor& colour);
    int Position(int seat) const;
    int ScoreBoxOf(int seat) const;
    void ChooseCard(int slot);
    void PressPass();
    void PressEnter();
    // Whether the window may move the keyboard focus: not while a chat line is typed.
    bool MayTakeFocus() const;
    // The focus goes to the hand, or to the table while no card can be chosen.
    void FocusTable();

    CardPictures& pictures_;
    SoundPlayer& sounds_;
    const GameState& State() const { return *state_; }
    const GameState* state_ = nullptr;
    Animation animation_ = Animation::Regular;
    GamePace pace_;
    int autoDismiss_ = 0;
    bool handTurn_ = false;

    TableFelt* felt_ = nullptr;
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
    QPointer<QWidget> review_;
    ReviewWorker* reviewWorker_ = nullptr;  // solves the hands the Review windows show
    SettingsStore* placeSettings_ = nullptr;
};

}  // namespace trumbello
