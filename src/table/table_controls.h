#pragma once

#include <QFont>
#include <QString>

#include "table/table_layout.h"

class QLabel;
class QPushButton;
class QWidget;

namespace trumbello {

// The fonts and plain controls the table's parts are made of.
QFont TableFont(const char* family, qreal points, bool bold);
// A button of the table at a designed place, in the buttons' bold Arial.
QPushButton* TableButton(const QString& caption, layout::Place place, int width, QWidget* parent);
// A bid or pass panel button: the panels use a bolder, larger font.
QPushButton* PanelButton(const QString& caption, layout::Place place, int width, QWidget* parent);
// White text straight on the table, letting clicks through.
QLabel* WhiteLabel(const QString& text, const QFont& font, QWidget* parent);

}  // namespace trumbello
