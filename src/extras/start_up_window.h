#pragma once

#include <QPixmap>
#include <QWidget>

namespace trumbello {

// The window that shows the start-up picture while the program loads: no
// border, the busy mouse pointer, at the screen's top left corner. The caller
// shows it first and closes it once the other windows are loaded.
class StartUpWindow : public QWidget {
    Q_OBJECT

  public:
    StartUpWindow();

    const QPixmap& Picture() const { return picture_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap picture_;
};

}  // namespace trumbello
