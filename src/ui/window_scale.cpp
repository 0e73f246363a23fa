/*
 * Multiplies the sizes, places and fonts that a window had when it was first scaled by a scale
 * factor. SideWindowScale sees a window's show event, lowers the table's scale to what the screen
 * can hold and hands it to ShowWindowAtScale, which treats the window first, then its controls,
 * and sets the final size last. The first values are stored as dynamic properties on the widgets
 * themselves, so they are written once and live as long as the widget.
 */
#include "ui/window_scale.h"

#include <QEvent>
#include <QLayout>
#include <QVariant>
#include <QWidget>
#include <cmath>

#include "ui/on_screen.h"
#include "ui/twips_places.h"

namespace trumbello {
namespace {

constexpr const char* kDesignedGeometry = "trumbelloDesignedGeometry";
constexpr const char* kDesignedFont = "trumbelloDesignedWindowFont";
constexpr const char* kDesignedSize = "trumbelloDesignedSize";

int Scaled(int pixels, double factor) {
    return static_cast<int>(std::lround(pixels * factor));
}

QSize Scaled(QSize size, double factor) {
    return {Scaled(size.width(), factor), Scaled(size.height(), factor)};
}

QRect Scaled(const QRect& rect, double factor) {
    // Place and size are rounded apart, so an edge can shift by a pixel: x 3 and width 3 at 1.5
    // both become 5 and end at 10, where 6 * 1.5 is 9.
    return {QPoint(Scaled(rect.x(), factor), Scaled(rect.y(), factor)),
            Scaled(rect.size(), factor)};
}

// Keeps the value a widget had at the designed size the first time, and
// gives it back from then on.
template <typename T>
T Designed(QWidget* widget, const char* name, const T& now) {
    const QVariant kept = widget->property(name);
    if (kept.isValid()) return kept.value<T>();
    widget->setProperty(name, QVariant::fromValue(now));
    return now;
}

bool InALayout(const QWidget* widget) {
    const QWidget* parent = widget->parentWidget();
    if (parent == nullptr) return false;
    // The search is recursive and finds nested layouts too, which is needed because indexOf looks
    // only at a layout's direct items.
    for (const QLayout* layout : parent->findChildren<QLayout*>()) {
        if (layout->indexOf(widget) >= 0) return true;
    }
    return false;
}

// A style sheet on a widget or on any of its parents in the window stops
// the parents' fonts from reaching it.
bool UnderAStyleSheet(const QWidget* widget) {
    for (const QWidget* w = widget; w != nullptr; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (!w->styleSheet().isEmpty()) return true;
    }
    return false;
}

bool OwnsItsFont(const QWidget* widget) {
    return widget->isWindow() || widget->testAttribute(Qt::WA_SetFont) || UnderAStyleSheet(widget);
}

void ScaleControl(QWidget* control, TableScale scale) {
    // Other controls inherit the scaled font from their parent, so they are left to follow it.
    if (OwnsItsFont(control)) {
        control->setFont(scale.Font(Designed(control, kDesignedFont, control->font())));
    }
    if (!control->isWindow() && !InALayout(control)) {
        control->setGeometry(
            Scaled(Designed(control, kDesignedGeometry, control->geometry()), scale.Factor()));
    }
}

// The table's scale, or the largest at which the window's designed size
// fits its screen when that is smaller.
TableScale ScaleOnScreen(const QWidget& window, TableScale scale) {
    // Only reads the kept size; ShowWindowAtScale stores it. Asked for 1.5 where 1.2 fits, this
    // gives 1.2.
    const QVariant kept = window.property(kDesignedSize);
    const QSize designed = kept.isValid() ? kept.toSize() : window.size();
    const TableScale fitting = TableScale::Fitting(RoomOnScreen(window), designed);
    return fitting.Factor() < scale.Factor() ? fitting : scale;
}

bool IsPopUp(const QWidget* widget) {
    const Qt::WindowType type = widget->windowType();
    return type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen;
}

}  // namespace

void ShowWindowAtScale(QWidget* window, TableScale scale) {
    // Must be read before Designed stores the size below, which makes the property valid.
    const bool everScaled = window->property(kDesignedSize).isValid();
    if (scale == TableScale() && !everScaled) return;
    const bool fixed = window->minimumSize() == window->maximumSize();
    const QSize size = Scaled(Designed(window, kDesignedSize, window->size()), scale.Factor());
    ScaleControl(window, scale);
    for (QWidget* control : window->findChildren<QWidget*>()) {
        // Dialogs parented to this window turn up in the search too, but are windows of their own.
        if (control->window() == window) ScaleControl(control, scale);
    }
    const QLayout* layout = window->layout();
    if (layout != nullptr && layout->sizeConstraint() == QLayout::SetFixedSize) return;
    if (fixed) {
        window->setFixedSize(size);
    } else {
        // Larger text may need more than the scaled size: 600 x 400 with a hint of 620 x 380
        // becomes 620 x 400.
        window->resize(size.expandedTo(window->sizeHint()));
    }
}

SideWindowScale::SideWindowScale(QWidget* table) : QObject(table), table_(table) {}

bool SideWindowScale::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && widget != table_ && !IsPopUp(widget)) {
            ShowWindowAtScale(widget, ScaleOnScreen(*widget, ScaleOf(table_)));
            PlaceOnScreen(*widget, widget->geometry().topLeft());
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace trumbello
