#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <array>

class QWidget;

namespace trumbello {

class FittingLabel;
class TableShape;

// The four seats' boxes around the table, by screen position: the name
// plate in the seat's colour, the player's name, the "Bid:" / "Caught:" line
// and the bid marker disc. Every text fits inside its plate. The plate of the
// seat whose turn it is is lit. Each plate is named for screen readers by its
// side of the table, the player, the bid line and whether it is that seat's turn.
class SeatBoxes : public QObject {
    Q_OBJECT
  public:
    explicit SeatBoxes(QWidget* table);

    FittingLabel* Name(int position) const { return names_[static_cast<std::size_t>(position)]; }
    FittingLabel* BidLine(int position) const {
        return bidLines_[static_cast<std::size_t>(position)];
    }
    TableShape* BidMarker(int position) const {
        return markers_[static_cast<std::size_t>(position)];
    }
    TableShape* Plate(int position) const { return plates_[static_cast<std::size_t>(position)]; }

    void SetPlateColour(int position, const QColor& colour);
    void ShowName(int position, const QString& name);
    void SetBidLine(int position, const QString& text);
    void SetAllBidLines(const QString& text);
    // A game begins: names and bid lines appear.
    void ShowForGame();
    // Before any table: the names and bid lines are hidden, the plates in team colours.
    void Reset(const std::array<QColor, 5>& plateColours);

    // Lights the plate at `position` and puts the others out; 0 lights none.
    void MarkTurn(int position);
    int TurnMarked() const { return turn_; }

    void ShowBidMarker(int position, const QString& bid, int fontSize, const QColor& fill);
    void HideBidMarkers();

  private:
    void Build(int position, QWidget* table);
    void Light(int position);
    void NamePlate(int position);

    std::array<TableShape*, 5> plates_{};
    std::array<FittingLabel*, 5> names_{};
    std::array<FittingLabel*, 5> bidLines_{};
    std::array<TableShape*, 5> markers_{};
    std::array<QColor, 5> colours_{};
    int turn_ = 0;
};

}  // namespace trumbello
