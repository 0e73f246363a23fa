// The table window as the engine sees it: every visible effect of the game.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "engine/game_state.h"
#include "table/card_image.h"
#include "table/card_pictures.h"
#include "table/chat_log.h"
#include "table/form_main.h"
#include "table/hand_report.h"
#include "table/notice_window.h"
#include "table/score_windows.h"
#include "table/seat_view.h"
#include "table/sound_player.h"
#include "table/table_colours.h"
#include "table/table_layout.h"
#include "table/table_shape.h"
#include "ui/qt_text.h"
#include "ui/twips.h"

namespace trumbello {
int FormMain::Position(int seat) const {
    return SeatPositions(State().MySeat)[static_cast<std::size_t>(seat)];
}

QPixmap FormMain::PictureFor(int number, QSize size) {
    return pictures_.Picture(number, size, devicePixelRatioF());
}

void FormMain::SetBusyPointer(int pointer) {
    if (pointer == 11) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (QApplication::overrideCursor() != nullptr) {
        QApplication::restoreOverrideCursor();
    }
}

void FormMain::PlaySoundEvent(std::string_view name) {
    sounds_.Play(QText(name));
}

void FormMain::ShowHolder(int position, int picture) {
    CardImage* holder = holders_[static_cast<std::size_t>(position)];
    holder->SetPicture(picture, picture > 0 ? PictureFor(picture, holder->size()) : QPixmap());
}

void FormMain::ShowTrickPicture(int seat, int picture) {
    if (seat < 1 || seat > 4) return;
    const int position = Position(seat);
    holders_[static_cast<std::size_t>(position)]->show();
    ShowHolder(position, picture);
}

void FormMain::ClearTurnMarkers() {
    for (int p = 1; p <= 4; ++p) ShowHolder(p, 0);
}

void FormMain::EnableLastTrick(bool enabled) {
    lastTrickButton_->setEnabled(enabled);
    if (!enabled) lastTrickButton_->setText("Last Trick");
    if (enabled) lastTrick_ = State().LastTrick;
}

void FormMain::ShowBidMarker(int seat, std::string_view bid, int fontSize) {
    TableShape* marker = bidMarkers_[static_cast<std::size_t>(Position(seat))];
    QFont font("Arial");
    font.setPointSize(fontSize);
    font.setBold(true);
    marker->SetFill(SeatColour(seat, State().Partners()));
    marker->SetText(QText(bid), font, Qt::white);
    marker->show();
    marker->raise();
    markersShown_ = true;
}

void FormMain::HideBidMarkers() {
    QFont font("Arial");
    font.setPointSize(8);
    for (int p = 1; p <= 4; ++p) {
        bidMarkers_[static_cast<std::size_t>(p)]->SetText("?", font, Qt::white);
        bidMarkers_[static_cast<std::size_t>(p)]->hide();
    }
    markersShown_ = false;
}

bool FormMain::BidMarkersShown() const {
    return markersShown_;
}

void FormMain::SetBidLabel(int seat, std::string_view text) {
    bidLines_[static_cast<std::size_t>(Position(seat))]->setText(QText(text));
}

void FormMain::ShowPassButton(std::string_view caption, bool focus) {
    passButton_->setText(QText(caption));
    passButton_->setEnabled(true);
    passShape_->show();
    passButton_->show();
    passShape_->raise();
    passButton_->raise();
    if (focus) passButton_->setFocus();
}

void FormMain::HidePassButton(std::string_view caption) {
    passButton_->setText(QText(caption));
    passButton_->hide();
    passShape_->hide();
}

void FormMain::SetAutoPlayCaption(std::string_view caption) {
    autoPlayButton_->setText(QText(caption));
}

void FormMain::SetScoreLabel(int seat, int score) {
    const int box = State().Partners() ? (seat <= 2 ? 0 : 1) : seat - 1;
    scoreBoxes_[static_cast<std::size_t>(box)]->SetText(QString::number(score), QFont("Sans", 9),
                                                        Qt::white);
}

void FormMain::SetBagLabel(int seat, int bags) {
    const int box = State().Partners() ? (seat <= 2 ? 0 : 1) : seat - 1;
    bagBoxes_[static_cast<std::size_t>(box)]->SetText(QString("%1 Bags").arg(bags),
                                                      QFont("Sans", 9), Qt::white);
}

void FormMain::ShowGameResult(int result) {
    scores_->ShowGameResult(result);
}

void FormMain::HistoryChanged(bool partners) {
    scores_->HistoryChanged(partners);
}

void FormMain::SetSheetTotals(bool partners) {
    scores_->SetSheetTotals(partners);
}

void FormMain::BringScoreSheetToFront(bool partners) {
    scores_->BringScoreSheetToFront(partners);
}

void FormMain::ShowHandReport(bool partners) {
    scores_->ShowHandReport(partners);
    if (autoDismiss_ > 0) {
        QTimer::singleShot(autoDismiss_, this, [this] {
            for (HandReport* report : findChildren<HandReport*>()) report->close();
        });
    }
}

void FormMain::ShowStartButton(std::string_view caption) {
    if (!caption.empty()) SetStartCaption(caption);
    startButton_->setEnabled(true);
    startButton_->show();
}

void FormMain::SetStartCaption(std::string_view caption) {
    startCaption_ = std::string(caption);
    startButton_->setText(QText(caption));
}

std::string_view FormMain::StartCaption() const {
    return startCaption_;
}

void FormMain::ShowSeatName(int seat, std::string_view name) {
    QLabel* label = names_[static_cast<std::size_t>(Position(seat))];
    label->setText(QText(name));
    label->adjustSize();
    label->show();
    scores_->NamesChanged();
}

void FormMain::ShowChatLine(std::string_view text) {
    chatLog_->ShowChatLine(QText(text));
}

void FormMain::ShowNotice(std::string_view text) {
    notice_->ShowNotice(QText(text));
    if (autoDismiss_ > 0) QTimer::singleShot(autoDismiss_, notice_, &QWidget::hide);
}

void FormMain::ShowTableForGame() {
    for (int p = 1; p <= 4; ++p) {
        holders_[static_cast<std::size_t>(p)]->show();
        ShowHolder(p, State().CardBackImage);
        names_[static_cast<std::size_t>(p)]->show();
        bidLines_[static_cast<std::size_t>(p)]->show();
    }
    ResetHandRow();
}

void FormMain::PrepareTableForGame() {
    const HouseRules& rules = State().Rules;
    HideBidMarkers();
    EnableLastTrick(false);
    CloseBidPanel();
    bidForbidden_ = {false,
                     rules.AllowBlindNil == 0,
                     rules.AllowBlindMoon == 0,
                     rules.AllowBlind6 == 0,
                     rules.AllowBlind5 == 0,
                     false,
                     rules.AllowTenFor200 == 0};
    bidList_->clear();
    for (int n = rules.AllowOneBids == 1 ? 1 : 2; n <= 13; ++n)
        bidList_->addItem(QString::number(n));
    if (rules.AllowShootMoon == 1) bidList_->addItem("Shoot Moon");
    if (rules.AllowZeroBids == 1) bidList_->addItem("0");

    const bool partners = State().Partners();
    const bool bags = rules.SandbaggingOn == 1;
    const int purpleLeft =
        !partners && !bags ? layout::kPurpleGreenBlockLeft : layout::kScoreBoxes[2].left;
    for (std::size_t i = 0; i < 4; ++i) {
        const bool used = i < 2 || !partners;
        scoreBoxes_[i]->setVisible(used);
        bagBoxes_[i]->setVisible(used && bags);
        if (i >= 2) scoreBoxes_[i]->move(TwipsPoint(purpleLeft, layout::kScoreBoxes[i].top));
        scoreBoxes_[i]->SetText("0", QFont("Sans", 9), Qt::white);
        bagBoxes_[i]->SetText("0 Bags", QFont("Sans", 9), Qt::white);
    }
    for (int seat = 1; seat <= 4; ++seat) {
        namePlates_[static_cast<std::size_t>(Position(seat))]->SetFill(SeatColour(seat, partners));
    }
}

void FormMain::NewGameReset() {
    scores_->NewGame();
    for (int p = 1; p <= 4; ++p) {
        bidLines_[static_cast<std::size_t>(p)]->setText("Bid:? Caught:0");
        ShowHolder(p, 0);
    }
    ResetHandTags();
    ResetHandRow();
}

void FormMain::ResetTableView() {
    for (int p = 1; p <= 4; ++p) {
        holders_[static_cast<std::size_t>(p)]->hide();
        names_[static_cast<std::size_t>(p)]->hide();
        bidLines_[static_cast<std::size_t>(p)]->hide();
        bidLines_[static_cast<std::size_t>(p)]->setText("Bid:? Caught:0");
        namePlates_[static_cast<std::size_t>(p)]->SetFill(SeatColour(p, true));
    }
    HideBidMarkers();
    HidePassButton("Pass Across");
    for (std::size_t i = 0; i < 4; ++i) {
        scoreBoxes_[i]->setVisible(i < 2);
        scoreBoxes_[i]->SetText("", QFont("Sans", 9), Qt::white);
        bagBoxes_[i]->hide();
    }
    tags_.fill(CardTag::None);
    ResetHandRow();
    for (CardImage* card : hand_) card->hide();
    CloseBidPanel();
    EnableLastTrick(false);
    SetStartCaption("Start");
}

}  // namespace trumbello
