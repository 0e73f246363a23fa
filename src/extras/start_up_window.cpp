/*
 * Draws the picture once, on construction, and then just copies it to the screen at each repaint.
 */
#include "extras/start_up_window.h"

#include <QPainter>
#include <QScreen>

#include "extras/start_up_picture.h"

namespace trumbello {

StartUpWindow::StartUpWindow()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      picture_(StartUpPicture()) {
    // The picture covers the whole window, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(picture_.size());
    setCursor(Qt::WaitCursor);
    move(screen()->availableGeometry().topLeft());
}

void StartUpWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter(this).drawPixmap(0, 0, picture_);
}

}  // namespace trumbello
