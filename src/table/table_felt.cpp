/*
 * Works out the table's scale and place from the felt's size, once in the constructor and again on
 * each resize, where a changed scale also goes to the window's widgets.
 */
#include "table/table_felt.h"

#include <QResizeEvent>
#include <algorithm>

#include "ui/twips_places.h"

namespace trumbello {
namespace {

TableScale ScaleOnFelt(QSize felt, QSize designedTwips) {
    const QSize designed = TableScale().Size(designedTwips.width(), designedTwips.height());
    return TableScale::Fitting(felt, designed);
}

}  // namespace

QRect TablePlaceOnFelt(QSize felt, QSize designedTwips) {
    const TableScale scale = ScaleOnFelt(felt, designedTwips);
    const QSize table = scale.Size(designedTwips.width(), designedTwips.height());
    // A felt 1000 wide with a table 800 wide gives 100; a felt narrower than the table gives 0, so
    // the table's left edge stays in view.
    const int left = std::max(0, (felt.width() - table.width()) / 2);
    return {left, 0, table.width(), std::max(table.height(), felt.height())};
}

TableFelt::TableFelt(QSize designedTwips, QWidget* parent)
    : QWidget(parent), designedTwips_(designedTwips), table_(new QWidget(this)) {
    setAutoFillBackground(true);
    table_->setGeometry(TablePlaceOnFelt(size(), designedTwips_));
    SetDesignedFont(table_, table_->font());
}

// The window's widgets that keep designed places follow the new scale, and so
// do the side windows that open later.
void TableFelt::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const TableScale scale = ScaleOnFelt(event->size(), designedTwips_);
    if (scale != scale_) {
        scale_ = scale;
        ApplyScale(window(), scale_);
    }
    // Needed even when the scale is unchanged, since extra width or height alone moves or
    // stretches the table.
    table_->setGeometry(TablePlaceOnFelt(event->size(), designedTwips_));
}

}  // namespace trumbello
