#include "table/seat_boxes.h"

#include <algorithm>

#include "engine/bid_text.h"
#include "table/fitting_label.h"
#include "table/table_controls.h"
#include "table/table_layout.h"
#include "table/table_shape.h"
#include "ui/qt_text.h"
#include "ui/twips_places.h"

namespace trumbello {
namespace {

// Texts keep this far from the plate's edges.
constexpr int kPlateMargin = 60;
constexpr int kLitBorderWidth = 4;
constexpr int kLitLighter = 150;

// The sides of the table, by screen position: the local player sits at the bottom.
constexpr std::array<const char*, 5> kSides{"", QT_TRANSLATE_NOOP("trumbello::SeatBoxes", "South"),
                                            QT_TRANSLATE_NOOP("trumbello::SeatBoxes", "North"),
                                            QT_TRANSLATE_NOOP("trumbello::SeatBoxes", "West"),
                                            QT_TRANSLATE_NOOP("trumbello::SeatBoxes", "East")};

// Whether the kind icon of `position` stands in the way of a line from
// `left`, `top` to `height` down: right of the line's start, level with it.
bool IconInTheWay(int position, int left, int top, int height) {
    const layout::Place& icon = layout::kPlayerKindIcons[static_cast<std::size_t>(position)];
    return position > 1 && icon.left > left && icon.top < top + height &&
           icon.top + layout::kSmallIconSize > top;
}

// The part of a label's designed place at `position`, from `left` and `width`
// wide, that lies inside the plate and left of the seat's kind icon: the
// designed places of some lines reach past their plates or under the icon.
std::pair<int, int> InsidePlate(int position, int left, int width, int top, int height) {
    const layout::Place& plate = layout::kNamePlates[static_cast<std::size_t>(position)];
    const int inLeft = std::max(left, plate.left + kPlateMargin);
    int inRight = std::min(left + width, plate.left + layout::kNamePlateWidth - kPlateMargin);
    if (IconInTheWay(position, left, top, height)) {
        inRight =
            std::min(inRight, layout::kPlayerKindIcons[static_cast<std::size_t>(position)].left);
    }
    return {inLeft, inRight - inLeft};
}

}  // namespace

SeatBoxes::SeatBoxes(QWidget* table) : QObject(table) {
    for (int p = 1; p <= 4; ++p) Build(p, table);
}

void SeatBoxes::Build(int p, QWidget* table) {
    using namespace layout;
    const auto i = static_cast<std::size_t>(p);
    plates_[i] = new TableShape(TableShape::Kind::RoundedRectangle, table);
    PlaceInTwips(plates_[i],
                 {kNamePlates[i].left, kNamePlates[i].top, kNamePlateWidth, kNamePlateHeight});

    // A name is written from its designed left as far as the plate goes.
    names_[i] = new FittingLabel(tr("Player %1").arg(p), TableFont("Serif", 9.75, false), table);
    names_[i]->adjustSize();
    const int nameHeight = ScaleOf(table).Twips(names_[i]->height());
    const auto [nameLeft, nameWidth] =
        InsidePlate(p, kNames[i].left, kNamePlateWidth, kNames[i].top, nameHeight);
    PlaceInTwips(names_[i], {nameLeft, kNames[i].top, nameWidth, nameHeight});

    const auto [lineLeft, lineWidth] =
        InsidePlate(p, kBidLines[i].left, kBidLineWidth, kBidLines[i].top, kBidLineHeight);
    bidLines_[i] = new FittingLabel(QText(BidLabel("0", 0)), TableFont("Sans", 9.75, true), table);
    PlaceInTwips(bidLines_[i], {lineLeft, kBidLines[i].top, lineWidth, kBidLineHeight});
    bidLines_[i]->setAlignment(Qt::AlignCenter);

    markers_[i] = new TableShape(TableShape::Kind::Oval, table);
    PlaceInTwips(markers_[i],
                 {kBidMarkers[i].left, kBidMarkers[i].top, kBidMarkerWidth, kBidMarkerHeight});
    markers_[i]->SetBorder(Qt::gray, 2);
}

void SeatBoxes::SetPlateColour(int position, const QColor& colour) {
    colours_[static_cast<std::size_t>(position)] = colour;
    Light(position);
}

void SeatBoxes::ShowName(int position, const QString& name) {
    Name(position)->SetText(name);
    Name(position)->show();
    NamePlate(position);
}

void SeatBoxes::SetBidLine(int position, const QString& text) {
    BidLine(position)->SetText(text);
    NamePlate(position);
}

void SeatBoxes::MarkTurn(int position) {
    const int before = turn_;
    turn_ = position;
    for (const int p : {before, position}) {
        if (p >= 1 && p <= 4) Light(p);
    }
}

void SeatBoxes::Light(int position) {
    const QColor colour = colours_[static_cast<std::size_t>(position)];
    TableShape* plate = Plate(position);
    if (position == turn_) {
        plate->SetFill(colour.lighter(kLitLighter));
        plate->SetBorder(QColor(255, 200, 0), kLitBorderWidth);
    } else {
        plate->SetFill(colour);
        plate->SetBorder(Qt::gray, 1);
    }
    NamePlate(position);
}

// "West: Ann, Bid:4 Caught:1, to play"; only the side before a game.
void SeatBoxes::NamePlate(int position) {
    QStringList words;
    if (!Name(position)->isHidden()) words.append(Name(position)->text());
    if (!BidLine(position)->isHidden()) words.append(BidLine(position)->text());
    if (position == turn_) words.append(tr("to play"));
    const QString side = tr(kSides[static_cast<std::size_t>(position)]);
    Plate(position)->setAccessibleName(words.isEmpty() ? side : side + ": " + words.join(", "));
}

void SeatBoxes::SetAllBidLines(const QString& text) {
    for (int p = 1; p <= 4; ++p) SetBidLine(p, text);
}

void SeatBoxes::ShowForGame() {
    for (int p = 1; p <= 4; ++p) {
        Name(p)->show();
        BidLine(p)->show();
        NamePlate(p);
    }
}

void SeatBoxes::Reset(const std::array<QColor, 5>& plateColours) {
    turn_ = 0;
    for (int p = 1; p <= 4; ++p) {
        Name(p)->hide();
        BidLine(p)->hide();
        SetBidLine(p, QText(BidLabel("?", 0)));
        SetPlateColour(p, plateColours[static_cast<std::size_t>(p)]);
    }
}

void SeatBoxes::ShowBidMarker(int position, const QString& bid, int fontSize, const QColor& fill) {
    QFont font("Arial");
    font.setPointSize(fontSize);
    font.setBold(true);
    TableShape* marker = BidMarker(position);
    marker->SetFill(fill);
    marker->SetText(bid, font, Qt::white);
    marker->setAccessibleName(
        tr("%1 bids %2").arg(tr(kSides[static_cast<std::size_t>(position)]), bid));
    marker->show();
    marker->raise();
}

void SeatBoxes::HideBidMarkers() {
    QFont font("Arial");
    font.setPointSize(8);
    for (int p = 1; p <= 4; ++p) {
        BidMarker(p)->SetText("?", font, Qt::white);
        BidMarker(p)->hide();
    }
}

}  // namespace trumbello
