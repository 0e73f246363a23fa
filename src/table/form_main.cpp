#include "table/form_main.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>

#include "engine/game_state.h"
#include "extras/about_box.h"
#include "extras/help_viewer.h"
#include "settings/player_preferences.h"
#include "table/card_image.h"
#include "table/chat_entry.h"
#include "table/chat_log.h"
#include "table/notice_window.h"
#include "table/score_windows.h"
#include "table/sound_player.h"
#include "table/table_colours.h"
#include "table/table_layout.h"
#include "table/table_shape.h"
#include "ui/twips.h"

namespace trumbello {
namespace {

QFont Font(const char* family, qreal points, bool bold) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QPushButton* Button(const QString& caption, layout::Place place, int width, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(TwipsRect(place.left, place.top, width, layout::kButtonHeight));
    button->setFont(Font("Arial", 8.25, true));
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QLabel* WhiteLabel(const QString& text, const QFont& font, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setStyleSheet("color: white; background: transparent;");
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

}  // namespace

FormMain::FormMain(CardPictures& pictures, SoundPlayer& sounds)
    : pictures_(pictures), sounds_(sounds) {
    setWindowTitle(" Trumbello");
    BuildTable();
    BuildMenus();
    setFixedWidth(Px(layout::kWindowWidth));
    setMinimumHeight(Px(layout::kMinClientHeight) + menuBar()->sizeHint().height());
    resize(width(), minimumHeight());
    move(1, 1);
    help_ = new HelpViewer(this);
    ResetTableView();
}

FormMain::~FormMain() = default;

void FormMain::Attach(const GameState& state) {
    state_ = &state;
    scores_ = std::make_unique<ScoreWindows>(state, *this);
}

void FormMain::ShowHelp(int topic) {
    help_->ShowHelp(topic);
}

void FormMain::ShowAbout() {
    if (about_ == nullptr) about_ = new AboutBox(this);
    about_->ShowBeside(this, nullptr);
}

void FormMain::BuildTable() {
    table_ = new QWidget(this);
    table_->setAutoFillBackground(true);
    SetTableColour(kGreenTable);
    setCentralWidget(table_);
    BuildScoreBoxes();
    BuildSeats();
    BuildBidPanel();
    BuildPassPanel();
    BuildHand();
    BuildButtons();
    BuildChat();
}

void FormMain::SetTableColour(const QColor& colour) {
    QPalette palette = table_->palette();
    palette.setColor(QPalette::Window, colour);
    table_->setPalette(palette);
}

void FormMain::ApplyPreferences(const PlayerPreferences& preferences) {
    const Rgb& rgb = preferences.TableBackground.Colour;
    SetTableColour(QColor(rgb.Red, rgb.Green, rgb.Blue));
    SetAnimation(static_cast<Animation>(preferences.AnimationMode));
    SetShiftingDisabled(preferences.DisableShifting == 1);
    sounds_.SetEnabled(preferences.SoundsOn == 1);
    ShowHand();
}

void FormMain::BuildSeats() {
    using namespace layout;
    for (int p = 1; p <= 4; ++p) {
        auto* plate = new TableShape(TableShape::Kind::RoundedRectangle, table_);
        plate->setGeometry(
            TwipsRect(kNamePlates[p].left, kNamePlates[p].top, kNamePlateWidth, kNamePlateHeight));
        namePlates_[p] = plate;
        names_[p] = WhiteLabel(QString("Player %1").arg(p), Font("Serif", 9.75, false), table_);
        names_[p]->move(TwipsPoint(kNames[p].left, kNames[p].top));
        bidLines_[p] = WhiteLabel("Bid:0 Caught:0", Font("Sans", 9.75, true), table_);
        bidLines_[p]->setGeometry(
            TwipsRect(kBidLines[p].left, kBidLines[p].top, kBidLineWidth, kBidLineHeight));
        bidLines_[p]->setAlignment(Qt::AlignCenter);

        auto* marker = new TableShape(TableShape::Kind::Oval, table_);
        marker->setGeometry(
            TwipsRect(kBidMarkers[p].left, kBidMarkers[p].top, kBidMarkerWidth, kBidMarkerHeight));
        marker->SetBorder(Qt::gray, 2);
        bidMarkers_[p] = marker;

        auto* holder = new CardImage(table_);
        holder->setGeometry(
            TwipsRect(kHolders[p].left, kHolders[p].top, kHolderWidth, kHolderHeight));
        holder->setAttribute(Qt::WA_TransparentForMouseEvents);
        holders_[p] = holder;
    }
}

void FormMain::BuildHand() {
    for (int slot = 0; slot < 13; ++slot) {
        auto* card = new CardImage(table_);
        card->resize(TwipsSize(layout::kCardWidth, layout::kCardHeight));
        connect(card, &CardImage::clicked, this, [this, slot] { ClickCard(slot); });
        connect(card, &CardImage::doubleClicked, this, [this, slot] { DoubleClickCard(slot); });
        hand_[static_cast<std::size_t>(slot)] = card;
    }
}

void FormMain::BuildBidPanel() {
    using namespace layout;
    bidShape_ = new TableShape(TableShape::Kind::RoundedRectangle, table_);
    bidShape_->setGeometry(
        TwipsRect(kBidShape.left, kBidShape.top, kBidShapeWidth, kBidShapeHeight));
    bidShape_->SetBorder(QColor(192, 192, 192), 5);
    bidList_ = new QComboBox(table_);
    bidList_->setGeometry(TwipsRect(kBidList.left, kBidList.top, kBidListWidth, kButtonHeight));
    const std::array<const char*, 7> captions{"&Bid",    "Blind Nil", "Blind Moon", "Blind 6",
                                              "Blind 5", "NIL",       "TEN for 200"};
    for (std::size_t i = 0; i < captions.size(); ++i) {
        auto* button = Button(captions[i], kBidButtons[i], kBidButtonWidth, table_);
        button->setFont(Font("Sans", 9.75, true));
        connect(button, &QPushButton::clicked, this,
                [this, i] { emit bidChosen(static_cast<int>(i), bidList_->currentText()); });
        bidButtons_[i] = button;
    }
    showCards_ = Button("Show Cards", kShowCards, kShowCardsWidth, table_);
    showCards_->setFont(Font("Sans", 9.75, true));
    connect(showCards_, &QPushButton::clicked, this, &FormMain::ShowCards);
}

void FormMain::BuildPassPanel() {
    using namespace layout;
    passShape_ = new TableShape(TableShape::Kind::RoundedRectangle, table_);
    passShape_->setGeometry(
        TwipsRect(kPassShape.left, kPassShape.top, kPassShapeWidth, kPassShapeHeight));
    passButton_ = Button("Pass Across", kPassButton, kPassButtonWidth, table_);
    passButton_->setFont(Font("Sans", 9.75, true));
    connect(passButton_, &QPushButton::clicked, this, [this] {
        QList<int> selected;
        for (int slot = 0; slot < 13; ++slot) {
            if (Tag(slot) == CardTag::Selected) selected.append(slot);
        }
        emit passPressed(selected);
    });
}

void FormMain::BuildButtons() {
    using namespace layout;
    scoreButton_ = Button("&Score", kScoreButton, kSideButtonWidth, table_);
    helpButton_ = Button("&Help", kHelpButton, kSideButtonWidth, table_);
    startButton_ = Button("Start", kStartButton, kSideButtonWidth, table_);
    playButton_ = Button("Play", kPlayButton, kSideButtonWidth, table_);
    soundButton_ = Button("Sound", kSoundButton, kSideButtonWidth, table_);
    autoPlayButton_ = Button("AutoPlay", kAutoPlayButton, kSideButtonWidth, table_);
    lastTrickButton_ = Button("Last Trick", kLastTrickButton, kSideButtonWidth, table_);
    connect(startButton_, &QPushButton::clicked, this, &FormMain::startRequested);
    connect(playButton_, &QPushButton::clicked, this, &FormMain::PlaySelected);
    connect(autoPlayButton_, &QPushButton::clicked, this, &FormMain::autoPlayPressed);
    connect(lastTrickButton_, &QPushButton::clicked, this, &FormMain::ToggleLastTrick);
    connect(scoreButton_, &QPushButton::clicked, this,
            [this] { scores_->ShowScoreSheet(State().Partners()); });
    connect(soundButton_, &QPushButton::clicked, this, &FormMain::soundsRequested);
    connect(helpButton_, &QPushButton::clicked, this, [this] { ShowHelp(10); });
}

void FormMain::BuildScoreBoxes() {
    using namespace layout;
    const std::array<QColor, 4> fills{kBlue, kRed, kPurple, kGreen};
    for (std::size_t i = 0; i < 4; ++i) {
        auto* score = new TableShape(TableShape::Kind::Rectangle, table_);
        score->setGeometry(
            TwipsRect(kScoreBoxes[i].left, kScoreBoxes[i].top, kScoreBoxWidth, kScoreBoxHeight));
        score->SetFill(fills[i]);
        scoreBoxes_[i] = score;
        auto* bags = new TableShape(TableShape::Kind::Rectangle, table_);
        bags->setGeometry(
            TwipsRect(kBagBoxes[i].left, kBagBoxes[i].top, kScoreBoxWidth, kScoreBoxHeight));
        bags->SetFill(fills[i]);
        bagBoxes_[i] = bags;
    }
}

void FormMain::BuildChat() {
    using namespace layout;
    chatLog_ = new ChatLog(table_);
    chatEntry_ = new ChatEntry(table_);
    connect(chatEntry_, &ChatEntry::LineEntered, this, &FormMain::chatLineEntered);
    notice_ = new NoticeWindow(this);
    whoList_ = new QListWidget(table_);
    whoList_->setSortingEnabled(true);
    LayChatArea();
}

void FormMain::LayChatArea() {
    using namespace layout;
    const int clientHeight = Twips(table_->height());
    const int entryTop = std::max(kChatEntry.top, clientHeight - kButtonHeight);
    chatEntry_->setGeometry(TwipsRect(kChatEntry.left, entryTop, kChatEntryWidth, kButtonHeight));
    const int logHeight = entryTop - kChatTopGap;
    chatLog_->setGeometry(TwipsRect(kChatLog.left, kChatLog.top, kChatLogWidth, logHeight));
    whoList_->setGeometry(TwipsRect(kWhoList.left, kWhoList.top, kWhoListWidth, logHeight));
}

void FormMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    LayChatArea();
}

void FormMain::BuildMenus() {
    QMenu* file = menuBar()->addMenu("&File");
    file->addAction("&Options", QKeySequence("Ctrl+O"), this, &FormMain::optionsRequested);
    file->addAction("&Trumbello News", QKeySequence("Ctrl+W"), this, &FormMain::newsRequested);
    file->addAction("&View Game Settings", this, [this] { scores_->ShowGameSettings(); });
    file->addSeparator();
    file->addAction("E&xit", this, &FormMain::exitRequested);
    QMenu* multiplayer = menuBar()->addMenu("&Multiplayer");
    connectAction_ = multiplayer->addAction("&Connect to a Host", QKeySequence("Ctrl+C"), this,
                                            &FormMain::connectRequested);
    disconnectAction_ =
        multiplayer->addAction("&Disconnect from a Host", this, &FormMain::disconnectRequested);
    exitHostAction_ = multiplayer->addAction("&Exit Host Mode", this, &FormMain::exitHostRequested);
    hostAction_ = multiplayer->addAction("&Host Spades Game", QKeySequence("Ctrl+H"), this,
                                         &FormMain::hostRequested);
    SetNetworkMenus(false, false);
    multiplayer->addAction("&Join The Raravi Vera", QKeySequence("Ctrl+J"), this, [] {})
        ->setEnabled(false);
    QMenu* help = menuBar()->addMenu("&Help");
    help->addAction("C&ontents", QKeySequence("F1"), this, [this] { ShowHelp(10); });
    help->addSeparator();
    help->addAction("A&bout", this, &FormMain::ShowAbout);
}

void FormMain::SetNetworkMenus(bool hosting, bool client) {
    const bool idle = !hosting && !client;
    connectAction_->setEnabled(idle);
    hostAction_->setEnabled(idle);
    disconnectAction_->setEnabled(client);
    exitHostAction_->setEnabled(hosting);
    startButton_->setEnabled(!client);
}

void FormMain::ClearChat() {
    chatLog_->Clear();
}

}  // namespace trumbello
