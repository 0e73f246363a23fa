/*
 * Runs the bidding controls laid over the table, in two phases. Open fills the list and enables
 * the bids for the face-down hand; ShowCards switches to those for the face-up hand and announces
 * it with cardsShown. Whether showCards_ is enabled tells the phase, and the focus, Enter and
 * suggestion methods go by it. A pressed bid leaves as bidChosen, and closing the panel is left to
 * its owner. Attach must come before Open, which reads the game state through that pointer.
 */
#include "table/bid_panel.h"

#include <QComboBox>
#include <QPushButton>
#include <algorithm>

#include "engine/bid_options.h"
#include "engine/game_state.h"
#include "table/table_controls.h"
#include "table/table_layout.h"
#include "table/table_shape.h"
#include "ui/qt_text.h"
#include "ui/twips_places.h"

namespace trumbello {
namespace {

// Two digits typed within this time choose a two-digit bid.
constexpr int kDigitPauseMilliseconds = 1000;

// The bid buttons' object names, in the order of their captions.
constexpr std::array<const char*, 7> kBidButtonNames{
    "bidButton",    "blindNilButton", "blindMoonButton", "blind6Button",
    "blind5Button", "nilButton",      "tenFor200Button"};

}  // namespace

BidPanel::BidPanel(QWidget* table) : QObject(table) {
    using namespace layout;
    shape_ = new TableShape(TableShape::Kind::RoundedRectangle, table);
    PlaceInTwips(shape_, {kBidShape.left, kBidShape.top, kBidShapeWidth, kBidShapeHeight});
    shape_->SetBorder(QColor(192, 192, 192), 5);
    list_ = new QComboBox(table);
    PlaceInTwips(list_, {kBidList.left, kBidList.top, kBidListWidth, kButtonHeight});
    list_->setAccessibleName(tr("Number of tricks to bid"));
    const std::array<const char*, 7> captions{"&Bid",    "Blind Nil", "Blind Moon", "Blind 6",
                                              "Blind 5", "NIL",       "TEN for 200"};
    // The index i ties together a button's caption, place, object name, the number sent with
    // bidChosen and its entry in FaceDown and FaceUp. Reordering one of these means reordering
    // them all.
    for (std::size_t i = 0; i < captions.size(); ++i) {
        // The bids keep the names they have on the wire and in the markers;
        // only "Bid" is a word of the window.
        const QString caption = i == 0 ? tr("&Bid") : QString::fromLatin1(captions[i]);
        buttons_[i] = PanelButton(caption, layout::kBidButtons[i], kBidButtonWidth, table);
        buttons_[i]->setObjectName(QString::fromLatin1(kBidButtonNames[i]));
        connect(buttons_[i], &QPushButton::clicked, this,
                [this, i] { emit bidChosen(static_cast<int>(i), list_->currentText()); });
    }
    showCards_ = PanelButton(tr("Show Cards"), kShowCards, kShowCardsWidth, table);
    showCards_->setObjectName(QStringLiteral("showCardsButton"));
    connect(showCards_, &QPushButton::clicked, this, &BidPanel::ShowCards);
}

void BidPanel::SetShapeHeight(int heightTwips) {
    const QRect place = TwipsPlaceOf(shape_);
    PlaceInTwips(shape_, {place.topLeft(), QSize(place.width(), heightTwips)});
}

void BidPanel::Open() {
    const BidOptions options = BidOptionsOfTurn(State());
    list_->clear();
    for (const std::string& entry : options.List) list_->addItem(QText(entry));
    list_->setEnabled(false);
    for (std::size_t i = 0; i < kBidButtons; ++i) buttons_[i]->setEnabled(options.FaceDown[i]);
    SetShapeHeight(layout::kBidShapeHeight);
    list_->setCurrentIndex(0);
    // The shape is raised first, so that the list and the buttons raised after it lie on top of
    // it.
    for (QWidget* control : std::initializer_list<QWidget*>{shape_, list_}) {
        control->show();
        control->raise();
    }
    for (QPushButton* button : buttons_) {
        button->show();
        button->raise();
    }
    showCards_->setEnabled(true);
    showCards_->show();
    showCards_->raise();
    if (options.OpensWithCardsShown()) ShowCards();
}

void BidPanel::ShowCards() {
    const BidOptions options = BidOptionsOfTurn(State());
    // Asked before the button is disabled and hidden, since either takes the focus away from it.
    const bool focused = showCards_->hasFocus();
    showCards_->setEnabled(false);
    showCards_->hide();
    list_->setEnabled(true);
    for (std::size_t i = 0; i < kBidButtons; ++i) buttons_[i]->setEnabled(options.FaceUp[i]);
    // Hides the four blind bids; the next Open shows them again.
    for (const int i : {1, 2, 3, 4}) Button(i)->hide();
    SetShapeHeight(layout::kBidShapeShownHeight);
    if (focused) FocusDefault();
    emit cardsShown();
}

bool BidPanel::HasFocus() const {
    if (showCards_->hasFocus() || list_->hasFocus()) return true;
    return std::any_of(buttons_.begin(), buttons_.end(),
                       [](const QPushButton* button) { return button->hasFocus(); });
}

void BidPanel::FocusDefault() {
    if (!Shown()) return;
    QPushButton* target = showCards_->isEnabled() ? showCards_ : Button(0);
    if (target->isEnabled()) target->setFocus(Qt::OtherFocusReason);
}

void BidPanel::PressDefault() {
    if (!Shown()) return;
    // showCards_ is not among these buttons: when focused it is pressed below, as the default.
    // click() emits clicked, so Enter takes the same path as the mouse.
    for (QPushButton* button : buttons_) {
        if (button->hasFocus() && button->isEnabled() && button->isVisible()) {
            button->click();
            return;
        }
    }
    QPushButton* target = showCards_->isEnabled() ? showCards_ : Button(0);
    if (target->isEnabled()) target->click();
}

// Typing "1" and then "0" within a second looks up "10"; if that is not listed, "0" is tried
// alone. A digit is remembered even when the list lacks it, so a "1" that selects nothing can
// still begin "10".
void BidPanel::TypeDigit(int digit) {
    if (!Shown() || !list_->isEnabled()) return;
    const QString alone = QString::number(digit);
    const bool quick = sinceDigit_.isValid() && sinceDigit_.elapsed() < kDigitPauseMilliseconds;
    sinceDigit_.start();
    const int both = quick ? list_->findText(typed_ + alone) : -1;
    typed_ = both >= 0 ? typed_ + alone : alone;
    const int entry = both >= 0 ? both : list_->findText(alone);
    if (entry >= 0) list_->setCurrentIndex(entry);
}

void BidPanel::Suggest(const std::string& bid) {
    if (!Shown()) return;
    // The list is disabled until the cards are shown, so this has to come before selecting an
    // entry.
    if (showCards_->isEnabled()) ShowCards();
    const int entry = list_->findText(QText(bid));
    if (entry >= 0) {
        list_->setCurrentIndex(entry);
        Button(0)->setFocus();
        return;
    }
    // Comparing captions works because those from 1 on are never translated. Button 0 is skipped:
    // its bids are the list's entries.
    for (int i = 1; i < static_cast<int>(buttons_.size()); ++i) {
        if (Button(i)->text() == QText(bid)) Button(i)->setFocus();
    }
}

// isHidden reads the shape's own flag, so the panel still counts as shown while the table's window
// is not visible.
bool BidPanel::Shown() const {
    return !shape_->isHidden();
}

void BidPanel::Close() {
    shape_->hide();
    showCards_->hide();
    list_->hide();
    for (QPushButton* button : buttons_) button->hide();
}

}  // namespace trumbello
