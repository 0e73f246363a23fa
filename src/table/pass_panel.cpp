/*
 * Shows and hides a button and the frame behind it as one, and passes the button's click on as the
 * panel's own signal. The caption comes from the caller with each change.
 */
#include "table/pass_panel.h"

#include <QPushButton>

#include "table/table_controls.h"
#include "table/table_layout.h"
#include "table/table_shape.h"
#include "ui/qt_text.h"
#include "ui/twips_places.h"

namespace trumbello {

PassPanel::PassPanel(QWidget* table) : QObject(table) {
    using namespace layout;
    shape_ = new TableShape(TableShape::Kind::RoundedRectangle, table);
    PlaceInTwips(shape_, {kPassShape.left, kPassShape.top, kPassShapeWidth, kPassShapeHeight});
    button_ = PanelButton(Translated("Table", "Pass Across"), kPassButton, kPassButtonWidth, table);
    button_->setObjectName(QStringLiteral("passButton"));
    connect(button_, &QPushButton::clicked, this, &PassPanel::pressed);
}

void PassPanel::Show(const QString& caption, bool focus) {
    button_->setText(caption);
    button_->setEnabled(true);
    shape_->show();
    button_->show();
    // The frame is raised before the button; the other way round it would cover the button.
    shape_->raise();
    button_->raise();
    if (focus) button_->setFocus();
}

bool PassPanel::Shown() const {
    // This is the button's own hidden flag, so the answer does not depend on the table being on
    // screen.
    return !button_->isHidden();
}

void PassPanel::Press() {
    if (Shown() && button_->isEnabled()) button_->click();
}

void PassPanel::Hide(const QString& caption) {
    button_->setText(caption);
    button_->hide();
    shape_->hide();
}

}  // namespace trumbello
