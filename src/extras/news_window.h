#pragma once

#include <QNetworkAccessManager>
#include <QPointer>
#include <QUrl>
#include <QWidget>

class QLabel;
class QNetworkReply;
class QStatusBar;
class QTextBrowser;

namespace trumbello {

// " Trumbello: Latest News and Notes from the Web": one web page, fetched
// anew each time it is asked for, above a status bar that follows the
// retrieval. A page that cannot be fetched leaves the window empty with the
// last status; nothing waits for the network. A page larger than
// kMostPageBytes is not read further: the window stays empty and the status
// says why.
class NewsWindow : public QWidget {
    Q_OBJECT

  public:
    static constexpr qint64 kMostPageBytes = 4 * 1024 * 1024;

    // The release notes shipped with the program.
    static QUrl DefaultAddress();

    explicit NewsWindow(QUrl address = DefaultAddress(), QWidget* parent = nullptr);

    void SetAddress(const QUrl& address) { address_ = address; }
    const QUrl& Address() const { return address_; }

    // Starts fetching the page (stopping one still on its way) and moves the
    // window to the screen's top left corner; the window is not shown.
    void Fetch();
    // The news menu item: fetches the page anew and shows the window.
    void ShowAnew();

    QString Status() const;
    bool Fetching() const { return !reply_.isNull(); }
    QTextBrowser* Viewer() const { return viewer_; }

  signals:
    void statusChanged(const QString& status);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void SetStatus(const QString& status);
    void StopFetching();
    void DataArrived();
    bool TooLarge() const;
    void Finished();

    QUrl address_;
    QNetworkAccessManager network_;
    QPointer<QNetworkReply> reply_;
    bool receiving_ = false;
    QTextBrowser* viewer_;
    QStatusBar* statusBar_;
    QLabel* statusPanel_;
};

}  // namespace trumbello
