/*
 * Fetches one page over Qt's asynchronous network classes and shows it above a status line. Fetch
 * starts a request and returns; the reply's signals then drive DataArrived and Finished, which
 * move the status on. At most one reply is current, held in reply_, and it is null when nothing is
 * on its way. The body stays in the reply's buffer until Finished reads it whole, which lets the
 * size limit be checked before the page is parsed.
 */
#include "extras/news_window.h"

#include <cmath>

#include <QApplication>
#include <QLabel>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QTextBrowser>
#include <utility>

#include "ui/twips.h"

namespace trumbello {
namespace {

constexpr int kWidthTwips = 9225;
constexpr int kHeightTwips = 6015;
constexpr int kStatusBarTwips = 300;
constexpr int kViewerOverhangTwips = 10;
constexpr int kSmallestTwips = 500;
constexpr int kTransferTimeoutMs = 30000;

// The news host's name in capitals; a page shipped with the program has none.
QString HostName(const QUrl& address) {
    const QString host = address.host().toUpper();
    return host.isEmpty() ? NewsWindow::tr("THIS COMPUTER") : host;
}

QString TooLargeStatus() {
    // The limit of 4 * 1024 * 1024 bytes is shown as 4 MiB.
    return NewsWindow::tr("The news page is larger than %1 MiB and is not shown.")
        .arg(NewsWindow::kMostPageBytes / (1024 * 1024));
}

}  // namespace

QUrl NewsWindow::DefaultAddress() {
    return QUrl(QStringLiteral("qrc:/news.html"));
}

// The status panel is created inside the status bar, so statusBar_ must stay declared before
// statusPanel_: members are initialized in the order of their declaration.
NewsWindow::NewsWindow(QUrl address, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      address_(std::move(address)),
      viewer_(new QTextBrowser(this)),
      statusBar_(new QStatusBar(this)),
      statusPanel_(new QLabel(statusBar_)) {
    setWindowTitle(QStringLiteral(" Trumbello: Latest News and Notes from the Web"));
    viewer_->setObjectName(QStringLiteral("HTML1"));
    // A clicked web link opens in the desktop's browser, not in this viewer.
    viewer_->setOpenExternalLinks(true);
    statusBar_->setObjectName(QStringLiteral("StatusBar1"));
    statusBar_->addWidget(statusPanel_, 1);
    auto* close = new QPushButton(tr("Close"), statusBar_);
    statusBar_->addPermanentWidget(close);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
    resize(TwipsSize(kWidthTwips, kHeightTwips));
}

void NewsWindow::Fetch() {
    // Goes first, so that a late signal of the old reply cannot change the status or the page of
    // the new one.
    StopFetching();
    viewer_->clear();
    receiving_ = false;
    const QString host = HostName(address_);
    SetStatus(tr("Attempting to Contact %1...").arg(host));
    move(screen()->availableGeometry().topLeft());

    QNetworkRequest request(address_);
    // A transfer that stalls for 30 seconds is aborted and ends in Finished with an error.
    request.setTransferTimeout(kTransferTimeoutMs);
    reply_ = network_.get(request);
    connect(reply_, &QNetworkReply::requestSent, this,
            [this, host] { SetStatus(tr("Requesting Trumbello Document from %1").arg(host)); });
    connect(reply_, &QNetworkReply::readyRead, this, &NewsWindow::DataArrived);
    connect(reply_, &QNetworkReply::finished, this, &NewsWindow::Finished);
}

void NewsWindow::ShowAnew() {
    // Runs before show, so the window is already at its corner when it appears.
    Fetch();
    show();
    raise();
    activateWindow();
}

QString NewsWindow::Status() const {
    return statusPanel_->text();
}

void NewsWindow::SetStatus(const QString& status) {
    statusPanel_->setText(status);
    emit statusChanged(status);
}

void NewsWindow::StopFetching() {
    if (reply_.isNull()) return;
    // Must come before abort, which emits finished and would otherwise run Finished on a reply
    // being dropped.
    reply_->disconnect(this);
    reply_->abort();
    // Deletion waits for the event loop, since DataArrived can lead here from within the reply's
    // own signal.
    reply_->deleteLater();
    reply_.clear();
}

void NewsWindow::DataArrived() {
    if (TooLarge()) {
        StopFetching();
        SetStatus(TooLargeStatus());
        return;
    }
    // readyRead comes many times for one page; the status changes only at the first.
    if (receiving_) return;
    receiving_ = true;
    SetStatus(tr("Receiving File..."));
}

// What arrived, or what the server announces, is over the limit.
bool NewsWindow::TooLarge() const {
    // A server need not announce a length; the bytes that have arrived then decide alone.
    const QVariant announced = reply_->header(QNetworkRequest::ContentLengthHeader);
    return reply_->bytesAvailable() > kMostPageBytes ||
           (announced.isValid() && announced.toLongLong() > kMostPageBytes);
}

void NewsWindow::Finished() {
    QNetworkReply* reply = reply_;
    // Cleared before anything else, so Fetching is already false when statusChanged is emitted
    // below. The local pointer stays valid until control returns to the event loop.
    reply_.clear();
    reply->deleteLater();
    // The status keeps the last step reached, and the viewer stays empty as Fetch left it.
    if (reply->error() != QNetworkReply::NoError) return;
    if (reply->bytesAvailable() > kMostPageBytes) {
        SetStatus(TooLargeStatus());
        return;
    }
    const QByteArray page = reply->readAll();
    SetStatus(tr("Document Received..."));
    viewer_->setHtml(QString::fromUtf8(page));
    viewer_->document()->size();  // lays the page out now
    SetStatus(tr("Layout Complete..."));
}

void NewsWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QSize inner = event->size();
    // The status line grows with the window's font (larger at a larger table).
    const double fontScale = font().pointSizeF() / QApplication::font(this).pointSizeF();
    // A window font of 15 points against a default of 10 makes the bar one and a half times as
    // high.
    const int statusHeight = static_cast<int>(std::lround(Px(kStatusBarTwips) * fontScale));
    statusBar_->setGeometry(0, inner.height() - statusHeight, inner.width(), statusHeight);
    // In a window under 500 twips either way the viewer keeps its old geometry, which avoids a
    // height near or below zero.
    if (Twips(inner.width()) < kSmallestTwips || Twips(inner.height()) < kSmallestTwips) return;
    // The viewer is 10 twips wider than the window, so its right edge is cut off.
    viewer_->setGeometry(0, 0, inner.width() + Px(kViewerOverhangTwips),
                         inner.height() - statusHeight);
}

void NewsWindow::closeEvent(QCloseEvent* event) {
    // Otherwise the page would go on loading into a closed window.
    StopFetching();
    QWidget::closeEvent(event);
}

}  // namespace trumbello
