#include "table/bid_panel.h"

#include <QComboBox>
#include <QPushButton>

#include "engine/game_state.h"
#include "table/table_controls.h"
#include "table/table_layout.h"
#include "table/table_shape.h"
#include "ui/twips.h"

namespace trumbello {

BidPanel::BidPanel(QWidget* table) : QObject(table) {
    using namespace layout;
    shape_ = new TableShape(TableShape::Kind::RoundedRectangle, table);
    shape_->setGeometry(TwipsRect(kBidShape.left, kBidShape.top, kBidShapeWidth, kBidShapeHeight));
    shape_->SetBorder(QColor(192, 192, 192), 5);
    list_ = new QComboBox(table);
    list_->setGeometry(TwipsRect(kBidList.left, kBidList.top, kBidListWidth, kButtonHeight));
    const std::array<const char*, 7> captions{"&Bid",    "Blind Nil", "Blind Moon", "Blind 6",
                                              "Blind 5", "NIL",       "TEN for 200"};
    for (std::size_t i = 0; i < captions.size(); ++i) {
        buttons_[i] = PanelButton(captions[i], kBidButtons[i], kBidButtonWidth, table);
        connect(buttons_[i], &QPushButton::clicked, this,
                [this, i] { emit bidChosen(static_cast<int>(i), list_->currentText()); });
    }
    showCards_ = PanelButton("Show Cards", kShowCards, kShowCardsWidth, table);
    connect(showCards_, &QPushButton::clicked, this, &BidPanel::ShowCards);
}

void BidPanel::Prepare() {
    const HouseRules& rules = State().Rules;
    forbidden_ = {false,
                  rules.AllowBlindNil == 0,
                  rules.AllowBlindMoon == 0,
                  rules.AllowBlind6 == 0,
                  rules.AllowBlind5 == 0,
                  false,
                  rules.AllowTenFor200 == 0};
    list_->clear();
    for (int n = rules.AllowOneBids == 1 ? 1 : 2; n <= 13; ++n) list_->addItem(QString::number(n));
    if (rules.AllowShootMoon == 1) list_->addItem("Shoot Moon");
    if (rules.AllowZeroBids == 1) list_->addItem("0");
}

void BidPanel::Open() {
    list_->setEnabled(false);
    for (const int i : {0, 5, 6}) Button(i)->setEnabled(false);
    shape_->resize(shape_->width(), Px(layout::kBidShapeHeight));
    for (int i = 1; i <= 4; ++i) Button(i)->setEnabled(!forbidden_[static_cast<std::size_t>(i)]);
    list_->setCurrentIndex(0);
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
    if (State().Rules.MinimumTeamBidOn == 1 && State().NeededBid > 0) {
        for (const int i : {1, 2, 3, 4, 5}) Button(i)->setEnabled(false);
        ShowCards();
    }
    if (State().BidPermissions[1] == 0) Button(3)->setEnabled(false);
    if (State().BidPermissions[2] == 0) Button(2)->setEnabled(false);
    if (State().BidPermissions[5] == 0) Button(4)->setEnabled(false);
}

void BidPanel::ShowCards() {
    showCards_->setEnabled(false);
    showCards_->hide();
    list_->setEnabled(true);
    Button(0)->setEnabled(true);
    Button(5)->setEnabled(true);
    for (const int i : {1, 2, 3, 4}) {
        Button(i)->hide();
        Button(i)->setEnabled(false);
    }
    shape_->resize(shape_->width(), Px(layout::kBidShapeShownHeight));
    Button(6)->setEnabled(!forbidden_[6]);
    emit cardsShown();
}

void BidPanel::Close() {
    shape_->hide();
    showCards_->hide();
    list_->hide();
    for (QPushButton* button : buttons_) button->hide();
}

}  // namespace trumbello
