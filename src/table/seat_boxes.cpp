#include "table/seat_boxes.h"

#include <algorithm>

#include "table/fitting_label.h"
#include "table/table_controls.h"
#include "table/table_layout.h"
#include "table/table_shape.h"
#include "ui/twips.h"

namespace trumbello {
namespace {

// Texts keep this far from the plate's edges.
constexpr int kPlateMargin = 60;

// The part of a label's designed place, from `left` and `width` wide, that
// lies inside the plate: the designed places of some lines reach past their
// plates.
std::pair<int, int> InsidePlate(int left, int width, const layout::Place& plate) {
    const int inLeft = std::max(left, plate.left + kPlateMargin);
    const int inRight = std::min(left + width, plate.left + layout::kNamePlateWidth - kPlateMargin);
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
    plates_[i]->setGeometry(
        TwipsRect(kNamePlates[i].left, kNamePlates[i].top, kNamePlateWidth, kNamePlateHeight));

    // A name is written from its designed left as far as the plate goes.
    names_[i] =
        new FittingLabel(QString("Player %1").arg(p), TableFont("Serif", 9.75, false), table);
    names_[i]->adjustSize();
    const auto [nameLeft, nameWidth] = InsidePlate(kNames[i].left, kNamePlateWidth, kNamePlates[i]);
    names_[i]->setGeometry(Px(nameLeft), Px(kNames[i].top), Px(nameWidth), names_[i]->height());

    const auto [lineLeft, lineWidth] =
        InsidePlate(kBidLines[i].left, kBidLineWidth, kNamePlates[i]);
    bidLines_[i] = new FittingLabel("Bid:0 Caught:0", TableFont("Sans", 9.75, true), table);
    bidLines_[i]->setGeometry(TwipsRect(lineLeft, kBidLines[i].top, lineWidth, kBidLineHeight));
    bidLines_[i]->setAlignment(Qt::AlignCenter);

    markers_[i] = new TableShape(TableShape::Kind::Oval, table);
    markers_[i]->setGeometry(
        TwipsRect(kBidMarkers[i].left, kBidMarkers[i].top, kBidMarkerWidth, kBidMarkerHeight));
    markers_[i]->SetBorder(Qt::gray, 2);
}

void SeatBoxes::SetPlateColour(int position, const QColor& colour) {
    Plate(position)->SetFill(colour);
}

void SeatBoxes::ShowName(int position, const QString& name) {
    Name(position)->SetText(name);
    Name(position)->show();
}

void SeatBoxes::SetBidLine(int position, const QString& text) {
    BidLine(position)->SetText(text);
}

void SeatBoxes::SetAllBidLines(const QString& text) {
    for (int p = 1; p <= 4; ++p) SetBidLine(p, text);
}

void SeatBoxes::ShowForGame() {
    for (int p = 1; p <= 4; ++p) {
        Name(p)->show();
        BidLine(p)->show();
    }
}

void SeatBoxes::Reset(const std::array<QColor, 5>& plateColours) {
    for (int p = 1; p <= 4; ++p) {
        Name(p)->hide();
        BidLine(p)->hide();
        SetBidLine(p, "Bid:? Caught:0");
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
    marker->show();
    marker->raise();
    markersShown_ = true;
}

void SeatBoxes::HideBidMarkers() {
    QFont font("Arial");
    font.setPointSize(8);
    for (int p = 1; p <= 4; ++p) {
        BidMarker(p)->SetText("?", font, Qt::white);
        BidMarker(p)->hide();
    }
    markersShown_ = false;
}

}  // namespace trumbello
