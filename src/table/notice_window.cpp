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
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), message_(new QLabel(this)) {
    setWindowTitle(QStringLiteral(" Notice"));
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(kIconSize));
    message_->setObjectName(QStringLiteral("Message"));
    message_->setWordWrap(true);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* row = new QHBoxLayout;
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addWidget(message_, 1);
    auto* column = new QVBoxLayout(this);
    column->addLayout(row);
    column->addWidget(ok, 0, Qt::AlignHCenter);
}

void NoticeWindow::ShowNotice(const QString& text) {
    hide();
    message_->setText(text);
    const QWidget* owner = parentWidget();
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
        QTimer::singleShot(0, this, [this] {
            if (!isVisible()) return;
            raise();
            activateWindow();
        });
    }
    return QDialog::event(event);
}

}  // namespace trumbello
