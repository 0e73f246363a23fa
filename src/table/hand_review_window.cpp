/*
 * Lets the user step through recorded hands card by card and see what each play cost. ShowHand
 * starts every change of hand: it rebuilds the table of plays, gives the hand to the review worker
 * and selects the first card. ShowCard then works out from the record what each seat still holds.
 * The worker's results arrive separately, one card at a time, and CardReviewed writes each into
 * its row. The rows belong to the hand in hand_, which must be set before rows are built or cards
 * shown.
 */
#include "table/hand_review_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "table/review_worker.h"
#include "ui/qt_text.h"

namespace trumbello {
namespace {

// The headings in the constructor and the texts in BuildRows follow this order and must change
// with it. kColumns is the number of columns and has to stay last.
enum Column { kTrick, kPlayer, kCard, kBefore, kAfter, kNote, kColumns };

// Stands in the Before and After cells until the worker's result for that card arrives.
const QString kUnknown = QStringLiteral("\u2026");
const QColor kCostly(255, 214, 214);

// Where each seat sits in the grid: seat 1 at the bottom, its partner 2 at
// the top, 3 on the left and 4 on the right, as at the table.
constexpr std::array<std::array<int, 2>, 5> kSeatCells{{{0, 0}, {2, 1}, {0, 1}, {1, 0}, {1, 2}}};

QString SuitSymbol(Suit suit) {
    switch (suit) {
        case Suit::Spade:
            return QStringLiteral("\u2660");
        case Suit::Heart:
            return QStringLiteral("\u2665");
        case Suit::Diamond:
            return QStringLiteral("\u2666");
        case Suit::Club:
            return QStringLiteral("\u2663");
        default:
            return {};
    }
}

QString RankText(Card card) {
    static const QStringList kRanks{"2", "3",  "4", "5", "6", "7", "8",
                                    "9", "10", "J", "Q", "K", "A"};
    // Rank 1 is "2" and rank 13 is "A"; value() gives an empty string for a rank outside the list
    // instead of failing.
    return kRanks.value(RankOf(card) - 1);
}

QString CardText(Card card) {
    // Jokers are dealt with first, because they are shown by name and not by rank and suit.
    if (card == kHighJoker) return HandReviewWindow::tr("Big Joker");
    if (card == kLowJoker) return HandReviewWindow::tr("Little Joker");
    return RankText(card) + SuitSymbol(SuitOf(card));
}

// The cards of one seat, suit by suit, the highest first.
QString HeldText(std::vector<Card> held) {
    // The hand was passed by value, so sorting it leaves the caller's cards in their order.
    std::sort(held.begin(), held.end(), [](Card a, Card b) { return a > b; });
    QStringList suits;
    for (const Suit suit : {Suit::Spade, Suit::Heart, Suit::Diamond, Suit::Club}) {
        QStringList cards;
        for (const Card card : held) {
            if (SuitOf(card) != suit) continue;
            // Cards from the little joker upwards are written by name within the suit that SuitOf
            // gives them; the others need just the rank, since the suit symbol starts the line.
            cards << (card >= kLowJoker ? CardText(card) : RankText(card));
        }
        // A suit with no cards gets a dash, so each seat shows four lines throughout the hand.
        suits << SuitSymbol(suit) + " " +
                     (cards.isEmpty() ? QStringLiteral("\u2014") : cards.join(' '));
    }
    return suits.join("<br>");
}

}  // namespace

HandReviewWindow::HandReviewWindow(std::vector<HandRecord> hands, std::array<std::string, 5> names,
                                   ReviewWorker& worker, QWidget* parent)
    : QDialog(parent),
      hands_(std::move(hands)),
      names_(std::move(names)),
      choice_(new QComboBox(this)),
      trick_(new QLabel(this)),
      plays_(new QTableWidget(this)),
      status_(new QLabel(this)),
      worker_(&worker) {
    setObjectName("handReview");
    setWindowTitle(tr("Review"));
    choice_->setObjectName("reviewHandChoice");
    for (std::size_t hand = 0; hand < hands_.size(); ++hand)
        choice_->addItem(tr("Hand %1").arg(hand + 1));
    auto* table = new QGridLayout;
    for (int seat = 1; seat <= kPlayerSeats; ++seat) {
        QLabel* label = seats_[static_cast<std::size_t>(seat)] = new QLabel(this);
        label->setObjectName(QString("reviewSeat%1").arg(seat));
        label->setTextFormat(Qt::RichText);
        const auto cell = kSeatCells[static_cast<std::size_t>(seat)];
        table->addWidget(label, cell[0], cell[1], Qt::AlignCenter);
    }
    trick_->setObjectName("reviewTrick");
    table->addWidget(trick_, 1, 1, Qt::AlignCenter);
    plays_->setObjectName("reviewPlays");
    plays_->setColumnCount(kColumns);
    plays_->setHorizontalHeaderLabels(
        {tr("Trick"), tr("Player"), tr("Card"), tr("Before"), tr("After"), tr("Cost")});
    plays_->horizontalHeader()->setStretchLastSection(true);
    plays_->verticalHeader()->hide();
    plays_->setSelectionBehavior(QAbstractItemView::SelectRows);
    plays_->setSelectionMode(QAbstractItemView::SingleSelection);
    plays_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The table would use the left and right keys itself, so they are caught in eventFilter before
    // it sees them.
    plays_->installEventFilter(this);
    status_->setObjectName("reviewStatus");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(choice_);
    layout->addLayout(table);
    layout->addWidget(plays_, 1);
    layout->addWidget(status_);
    resize(640, 720);
    // Connected after the list is filled: the first item added to an empty combo box becomes the
    // current one, and that signal would call ShowHand before the window is built.
    connect(choice_, &QComboBox::currentIndexChanged, this, &HandReviewWindow::ShowHand);
    // The row can be -1 when the table has no current cell; ShowCard ignores that.
    connect(plays_, &QTableWidget::currentCellChanged, this, [this](int row) { ShowCard(row); });
    connect(worker_, &ReviewWorker::cardReviewed, this, &HandReviewWindow::CardReviewed);
    // Opens on the latest hand. With no hands the index is -1, and ShowHand returns without doing
    // anything.
    ShowHand(static_cast<int>(hands_.size()) - 1);
}

HandReviewWindow::~HandReviewWindow() {
    // The worker was passed in from outside, so it is stopped here and not deleted.
    if (worker_) worker_->Stop();
}

void HandReviewWindow::ShowHand(int index) {
    if (index < 0 || index >= static_cast<int>(hands_.size())) return;
    hand_ = index;
    // Changing the choice calls ShowHand again through the signal; in that call the two indexes
    // agree, which ends the recursion.
    if (choice_->currentIndex() != index) choice_->setCurrentIndex(index);
    BuildRows();
    status_->setText(tr("Solving the hand\u2026"));
    if (worker_) worker_->Review(hands_[static_cast<std::size_t>(index)]);
    plays_->setFocus();
    plays_->setCurrentCell(0, kCard);
    // Called directly as well, because the table sends no signal when cell 0 was already current
    // in the hand before.
    ShowCard(0);
}

void HandReviewWindow::BuildRows() {
    const HandRecord& hand = hands_[static_cast<std::size_t>(hand_)];
    plays_->setRowCount(static_cast<int>(hand.Plays.size()));
    for (int row = 0; row < plays_->rowCount(); ++row) {
        const PlayedCard& play = hand.Plays[static_cast<std::size_t>(row)];
        // Four plays make a trick, so row 5 belongs to trick 5 / 4 + 1 = 2.
        const QStringList texts{QString::number(row / 4 + 1),
                                QText(names_[static_cast<std::size_t>(play.Seat)]),
                                CardText(play.Played),
                                kUnknown,
                                kUnknown,
                                QString()};
        for (int column = 0; column < kColumns; ++column)
            plays_->setItem(row, column, new QTableWidgetItem(texts[column]));
    }
    plays_->resizeColumnsToContents();
}

// Shows the table just after the chosen card. The hands are worked out from the start of the
// record each time, so the user can jump backwards as well as forwards.
void HandReviewWindow::ShowCard(int index) {
    const HandRecord& hand = hands_[static_cast<std::size_t>(hand_)];
    if (index < 0 || index >= static_cast<int>(hand.Plays.size())) return;
    auto held = PlayedHands(hand);
    // The chosen card itself is taken out too, since it already lies on the table.
    for (int i = 0; i <= index; ++i) {
        const PlayedCard& play = hand.Plays[static_cast<std::size_t>(i)];
        auto& cards = held[static_cast<std::size_t>(play.Seat)];
        cards.erase(std::remove(cards.begin(), cards.end(), play.Played), cards.end());
    }
    for (int seat = 1; seat <= kPlayerSeats; ++seat)
        seats_[static_cast<std::size_t>(seat)]->setText(
            SeatText(seat, held[static_cast<std::size_t>(seat)]));
    QStringList trick;
    // Goes back to the first card of the trick: for index 6 that is 6 - 2 = 4, so cards 4, 5 and 6
    // are listed, the last in bold.
    for (int i = index - index % 4; i <= index; ++i) {
        const PlayedCard& play = hand.Plays[static_cast<std::size_t>(i)];
        const QString card =
            QText(names_[static_cast<std::size_t>(play.Seat)]) + ": " + CardText(play.Played);
        trick << (i == index ? "<b>" + card + "</b>" : card);
    }
    trick_->setText(tr("Trick %1").arg(index / 4 + 1) + "<br>" + trick.join("<br>"));
}

QString HandReviewWindow::SeatText(int seat, const std::vector<Card>& held) const {
    const HandRecord& hand = hands_[static_cast<std::size_t>(hand_)];
    // The seat labels are rich text, so names and bids are escaped; otherwise a "<" in one would
    // be read as the start of a tag.
    return "<b>" + QText(names_[static_cast<std::size_t>(seat)]).toHtmlEscaped() + "</b> " +
           tr("bid %1").arg(QText(hand.Bids[static_cast<std::size_t>(seat)]).toHtmlEscaped()) +
           "<br>" + HeldText(held);
}

void HandReviewWindow::CardReviewed(int index, bool known, const solver::CardReview& review) {
    // The result carries an index and no hand number, so it is taken to belong to the hand now
    // shown. An index past the last row is dropped.
    if (index >= plays_->rowCount()) return;
    // When the card is not known the review is left unread and the row keeps its placeholders. The
    // message counts from 1, so index 4 is reported as card 5.
    if (!known) {
        status_->setText(
            tr("The record of this hand cannot be played through from card %1.").arg(index + 1));
        return;
    }
    plays_->item(index, kBefore)->setText(QString::number(review.Before));
    plays_->item(index, kAfter)->setText(QString::number(review.After));
    // A card that cost nothing keeps an empty note and a plain background.
    if (review.Cost() > 0) {
        const QString lost =
            review.Cost() == 1 ? tr("lost a trick") : tr("lost %1 tricks").arg(review.Cost());
        plays_->item(index, kNote)
            ->setText(lost + "; " + tr("best: %1").arg(CardText(review.Best)));
        for (int column = 0; column < kColumns; ++column)
            plays_->item(index, column)->setBackground(kCostly);
    }
    // The last row's result stands for the end of the work, which relies on results coming in
    // playing order.
    if (index + 1 == plays_->rowCount()) status_->setText(tr("Every card is solved."));
}

bool HandReviewWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == plays_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Left || key == Qt::Key_Right) {
            // Left and right move one play back or on, and the change of cell leads to ShowCard.
            // At either end the row stays, but the key still counts as handled, so the table does
            // not move sideways.
            const int row = plays_->currentRow() + (key == Qt::Key_Right ? 1 : -1);
            if (row >= 0 && row < plays_->rowCount()) plays_->setCurrentCell(row, kCard);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace trumbello
