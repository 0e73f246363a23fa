#pragma once

#include <QObject>

#include "ui/table_scale.h"

class QWidget;

namespace trumbello {

// Shows a window laid out at the designed size at `scale`: its size, the
// places of its controls that no layout manages, and every font grow by the
// factor (a window whose layout fixes its size takes the size it needs). The designed values are
// kept on the widgets, so a later scale starts again from them; a window never scaled is left alone
// at scale 1.
void ShowWindowAtScale(QWidget* window, TableScale scale);

// Every other window of the program (dialogs, score sheets, help, the lobby,
// the news, ...) follows the table's scale each time it is shown. Menus and
// other pop-ups keep theirs.
class SideWindowScale : public QObject {
    Q_OBJECT
  public:
    explicit SideWindowScale(QWidget* table);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* table_;
};

}  // namespace trumbello
