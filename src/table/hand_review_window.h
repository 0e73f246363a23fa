#pragma once

#include <QDialog>
#include <QPointer>
#include <array>
#include <string>
#include <vector>

#include "ai/solver/card_review.h"
#include "engine/hand_record.h"

class QComboBox;
class QLabel;
class QTableWidget;

namespace trumbello {

class ReviewWorker;

// The "Review" window of the game's finished hands: for the hand chosen, the
// four hands and the cards played, one row a card. The arrow keys step from
// card to card; the hands show what each seat still held once the card was
// down and the trick what lay on the table. For each card the tricks its
// side could still take before it and after it, as a worker solves them
// ("…" until then), and a card that cost tricks is marked with the card that
// would have kept them.
class HandReviewWindow : public QDialog {
    Q_OBJECT
  public:
    // `worker` solves the hands shown.
    HandReviewWindow(std::vector<HandRecord> hands, std::array<std::string, 5> names,
                     ReviewWorker& worker, QWidget* parent);
    ~HandReviewWindow() override;

    // Shows hand `index` (0 the game's first) at its first card.
    void ShowHand(int index);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildRows();
    void ShowCard(int index);
    void CardReviewed(int index, bool known, const solver::CardReview& review);
    QString SeatText(int seat, const std::vector<Card>& held) const;

    std::vector<HandRecord> hands_;
    std::array<std::string, 5> names_;
    int hand_ = 0;
    QComboBox* choice_;
    std::array<QLabel*, 5> seats_{};
    QLabel* trick_;
    QTableWidget* plays_;
    QLabel* status_;
    QPointer<ReviewWorker> worker_;  // may go first, with the table window
};

}  // namespace trumbello
