#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace trumbello {

// How large the table is drawn: places designed in twips become pixels at
// `Factor()` times the designed size (see twips.h for the designed size).
// Scale 1 gives exactly the pixels of Px().
class TableScale {
  public:
    constexpr TableScale() = default;
    explicit constexpr TableScale(double factor) : factor_(factor > 0 ? factor : 1.0) {}

    // The largest scale at which `designed` pixels fit into `available`, never below 1.
    static TableScale Fitting(QSize available, QSize designed);

    double Factor() const { return factor_; }
    int Px(int twips) const { return static_cast<int>((twips * factor_ + 7) / 15); }
    int Twips(int pixels) const { return static_cast<int>(pixels * 15 / factor_); }
    QPoint Point(int left, int top) const { return {Px(left), Px(top)}; }
    QSize Size(int width, int height) const { return {Px(width), Px(height)}; }
    QRect Rect(int left, int top, int width, int height) const {
        return {Point(left, top), Size(width, height)};
    }
    QRect Rect(const QRect& twips) const {
        return Rect(twips.left(), twips.top(), twips.width(), twips.height());
    }
    // A font of the designed one's family and style, its size scaled.
    QFont Font(QFont designed) const;

    bool operator==(const TableScale&) const = default;

  private:
    double factor_ = 1.0;
};

}  // namespace trumbello
