#pragma once

#include <QList>
#include <QMainWindow>
#include <array>
#include <memory>

#include "engine/table_view.h"

class QAction;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace trumbello {

struct PlayerPreferences;
class AboutBox;
class HelpViewer;
class ScoreWindows;
class CardImage;
class ChatEntry;
class ChatLog;
class NoticeWindow;
class CardPictures;
class SoundPlayer;
class TableShape;
struct GameState;

// The table window: the four seats around the table, the local hand, the
// trick, the bid and pass panels, the scores, the buttons and the table chat.
// It shows what the engine tells it (TableView) and reports the player's
// inputs as signals; the game itself runs elsewhere.
class FormMain : public QMainWindow, public TableView {
    Q_OBJECT
  public:
    enum class CardTag { None, InHand, Selected, Flying, Played, FaceDown };
    enum class Animation { Regular = 1, VeryFast = 2, Off = 3 };

    FormMain(CardPictures& pictures, SoundPlayer& sounds);
    ~FormMain() override;

    // The game state the window shows; set once, before the first game.
    void Attach(const GameState& state);
    // Opens the help window at a numbered topic.
    void ShowHelp(int topic);

    void SetAnimation(Animation mode) { animation_ = mode; }
    void SetShiftingDisabled(bool disabled) { shiftingDisabled_ = disabled; }
    // Table colour, card back, animation, shifting and sounds as the player chose.
    void ApplyPreferences(const PlayerPreferences& preferences);
    // Back to the state before any table: seats hidden, hand and panels cleared.
    void ResetTableView();
    void SetBlinkMilliseconds(int milliseconds) { blinkMilliseconds_ = milliseconds; }
    // The menus and the Start button of an idle table, a hosted one or one joined as a client.
    void SetNetworkMenus(bool hosting, bool client);
    void ClearChat();
    // Notices and hand reports close by themselves after `milliseconds` (0: they wait for OK).
    void SetAutoDismiss(int milliseconds) { autoDismiss_ = milliseconds; }
    CardTag Tag(int slot) const { return tags_[static_cast<std::size_t>(slot)]; }

    // What the table shows, by hand slot or screen position.
    CardImage* HandImage(int slot) const { return hand_[static_cast<std::size_t>(slot)]; }
    CardImage* Holder(int position) const { return holders_[static_cast<std::size_t>(position)]; }
    TableShape* BidMarker(int position) const {
        return bidMarkers_[static_cast<std::size_t>(position)];
    }
    QLabel* BidLine(int position) const { return bidLines_[static_cast<std::size_t>(position)]; }
    TableShape* ScoreBox(int box) const { return scoreBoxes_[static_cast<std::size_t>(box)]; }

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
    void ShowGameResult(int result) override;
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

  signals:
    void startRequested();
    void hostRequested();
    void connectRequested();
    void disconnectRequested();
    void exitHostRequested();
    // "E&xit": the program ends without a question.
    void exitRequested();
    void cardChosen(int slot);
    void bidChosen(int button, const QString& listText);
    void passPressed(const QList<int>& selectedSlots);
    void autoPlayPressed();
    void soundsRequested();
    void optionsRequested();
    void newsRequested();
    void chatLineEntered(const QString& text);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void BuildTable();
    void SetTableColour(const QColor& colour);
    void BuildSeats();
    void BuildHand();
    void BuildBidPanel();
    void BuildPassPanel();
    void BuildButtons();
    void BuildScoreBoxes();
    void BuildChat();
    void BuildMenus();

    void ClickCard(int slot);
    void ShiftHand(bool advance);
    void DoubleClickCard(int slot);
    void PlaySelected();
    void ShowCards();
    void ToggleLastTrick();
    void ShowAbout();

    int Position(int seat) const;
    QPixmap PictureFor(int number, QSize size);
    void ShowHolder(int position, int picture);
    void PlaceCard(int slot, int top);
    void LayChatArea();
    void SlideTo(QWidget* widget, QPoint target, int stepTwips);
    void Pause(int milliseconds);

    CardPictures& pictures_;
    SoundPlayer& sounds_;
    const GameState& State() const { return *state_; }

    const GameState* state_ = nullptr;
    Animation animation_ = Animation::Regular;
    int blinkMilliseconds_ = 250;
    int autoDismiss_ = 0;
    bool handInProgress_ = false;
    bool markersShown_ = false;
    bool shiftingDisabled_ = false;
    int shiftOrigin_ = 2460;
    std::string startCaption_ = "Start";
    std::array<CardTag, 13> tags_{};
    std::array<int, 5> lastTrick_{};

    std::array<CardImage*, 5> holders_{};
    std::array<TableShape*, 5> bidMarkers_{};
    std::array<TableShape*, 5> namePlates_{};
    std::array<QLabel*, 5> names_{};
    std::array<QLabel*, 5> bidLines_{};
    std::array<CardImage*, 13> hand_{};
    TableShape* bidShape_ = nullptr;
    QComboBox* bidList_ = nullptr;
    std::array<QPushButton*, 7> bidButtons_{};
    std::array<bool, 7> bidForbidden_{};
    QPushButton* showCards_ = nullptr;
    TableShape* passShape_ = nullptr;
    QPushButton* passButton_ = nullptr;
    QPushButton* scoreButton_ = nullptr;
    QPushButton* helpButton_ = nullptr;
    QPushButton* startButton_ = nullptr;
    QPushButton* playButton_ = nullptr;
    QPushButton* soundButton_ = nullptr;
    QPushButton* autoPlayButton_ = nullptr;
    QPushButton* lastTrickButton_ = nullptr;
    std::array<TableShape*, 4> scoreBoxes_{};
    std::array<TableShape*, 4> bagBoxes_{};
    ChatLog* chatLog_ = nullptr;
    ChatEntry* chatEntry_ = nullptr;
    NoticeWindow* notice_ = nullptr;
    HelpViewer* help_ = nullptr;
    AboutBox* about_ = nullptr;
    std::unique_ptr<ScoreWindows> scores_;
    QListWidget* whoList_ = nullptr;
    QAction* connectAction_ = nullptr;
    QAction* disconnectAction_ = nullptr;
    QAction* exitHostAction_ = nullptr;
    QAction* hostAction_ = nullptr;
    QWidget* table_ = nullptr;
};

}  // namespace trumbello
