/*
 * Builds one small dialog and uses it again for message after message. ShowNotice fills in the
 * text, places the window by its parent and brings it to the front. From then on the event handler
 * brings it back when it loses the focus, until accepting the dialog hides it.
 */
#include "table/notice_window.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace trumbello {
namespace {

constexpr int kIconSize = 32;

}  // namespace

NoticeWindow::NoticeWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint),
      icon_(new QLabel(this)),
      message_(new QLabel(this)) {
    setWindowTitle(tr(" Notice"));
    icon_->setFixedSize(kIconSize, kIconSize);
    message_->setObjectName(QStringLiteral("Message"));
    message_->setWordWrap(true);
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* row = new QHBoxLayout;
    row->addWidget(icon_, 0, Qt::AlignTop);
    row->addWidget(message_, 1);
    auto* column = new QVBoxLayout(this);
    column->addLayout(row);
    column->addWidget(ok, 0, Qt::AlignHCenter);
}

// The icon is looked up in the icon theme when the first notice comes, not
// while the table is being built.
void NoticeWindow::ShowNotice(const QString& text) {
    if (icon_->pixmap().isNull()) {
        icon_->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(kIconSize));
    }
    // An open notice is hidden first, so that the new one is placed and shown afresh.
    hide();
    message_->setText(text);
    const QWidget* owner = parentWidget();
    // For a parent 800 by 600 this is its point (400, 300), turned into screen coordinates.
    if (owner != nullptr) move(owner->mapToGlobal(QPoint(owner->width() / 2, owner->height() / 2)));
    show();
    raise();
    activateWindow();
}

QString NoticeWindow::Text() const {
    return message_->text();
}

bool NoticeWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowDeactivate && isVisible()) {
        // Raising waits for the next pass of the event loop, when the deactivation has been dealt
        // with. "OK" may have hidden the window by then, so visibility is asked again.
        QTimer::singleShot(0, this, [this] {
            if (!isVisible()) return;
            raise();
            activateWindow();
        });
    }
    return QDialog::event(event);
}

}  // namespace trumbello
