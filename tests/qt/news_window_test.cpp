/*
 * Runs the news window against tiny web servers inside the test's own process, a temporary file
 * and the program's default page, and checks what the viewer and the status show afterwards. A
 * test builds a server, gives its address to the window, starts a fetch and waits for it to end.
 * Server and window share one thread and one event loop, so no answer can be sent until the test
 * waits. Whatever is checked between the start of a fetch and that wait is therefore the state the
 * window sets at once, before any byte has arrived.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QHostAddress>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <memory>

#include "extras/news_window.h"
#include "qt/controls.h"

namespace trumbello {
namespace {

using testing_support::Control;

// The limit for a whole fetch; a local answer ends the wait much sooner, so only a stuck fetch
// uses it up.
constexpr int kWaitMs = 10000;

// A web server on 127.0.0.1 that answers every request with one HTTP/1.0
// response and closes the connection.
class OneShotWebServer {
  public:
    // Listening without naming a port lets the system pick a free one, so several servers can run
    // side by side. The handler holds `this`, so the object must stay where it was built.
    explicit OneShotWebServer(QByteArray response) : response_(std::move(response)) {
        QObject::connect(&server_, &QTcpServer::newConnection, [this] { Answer(); });
        server_.listen(QHostAddress::LocalHost);
    }

    // The port is known only while the server listens, so take the address before Stop().
    QUrl Address(const QString& path = QStringLiteral("/news.html")) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path));
    }
    void Stop() { server_.close(); }

  private:
    // The socket belongs to `server_` and goes with it. It is also the context of its own handler,
    // so the handler cannot outlive it.
    void Answer() {
        QTcpSocket* client = server_.nextPendingConnection();
        QObject::connect(client, &QTcpSocket::readyRead, client, [this, client] {
            // The blank line ends the headers of an HTTP request; until it is seen nothing is sent
            // back.
            if (!client->readAll().contains("\r\n\r\n")) return;
            client->write(response_);
            // Qt closes the socket only once the bytes waiting to be written have gone out, so the
            // response is not cut short.
            client->disconnectFromHost();
        });
    }

    QTcpServer server_;
    QByteArray response_;
};

// `status` is the code with its reason, such as "200 OK". The length counts bytes, as HTTP
// requires, not characters.
QByteArray HttpResponse(const QByteArray& status, const QByteArray& body) {
    return "HTTP/1.0 " + status +
           "\r\nContent-Type: text/html\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\n\r\n" + body;
}

// Runs the event loop while it waits, which is what lets the server answer. False means the fetch
// was still going when the time ran out.
bool WaitUntilDone(const NewsWindow& news) {
    return QTest::qWaitFor([&] { return !news.Fetching(); }, kWaitMs);
}

TEST(NewsWindow, FetchesAPageOverHttpThroughTheFourStatuses) {
    OneShotWebServer server(HttpResponse("200 OK", "<html><body><p>Fresh news</p></body></html>"));
    NewsWindow news(server.Address());
    // The spy has to exist before Fetch(), which sets the first status before it returns.
    QSignalSpy statuses(&news, &NewsWindow::statusChanged);

    news.Fetch();
    EXPECT_EQ(news.Status(), QStringLiteral("Attempting to Contact 127.0.0.1..."));
    EXPECT_EQ(news.pos(), news.screen()->availableGeometry().topLeft());
    ASSERT_TRUE(WaitUntilDone(news));

    // The whole list is compared, so a status that is missing, repeated or out of order fails the
    // test.
    QStringList seen;
    for (const auto& arguments : statuses) seen << arguments.at(0).toString();
    EXPECT_EQ(seen, (QStringList{QStringLiteral("Attempting to Contact 127.0.0.1..."),
                                 QStringLiteral("Requesting Trumbello Document from 127.0.0.1"),
                                 QStringLiteral("Receiving File..."),
                                 QStringLiteral("Document Received..."),
                                 QStringLiteral("Layout Complete...")}));
    EXPECT_EQ(news.Viewer()->toPlainText().trimmed(), QStringLiteral("Fresh news"));
    const auto& bar = Control<QStatusBar>(news, QStringLiteral("StatusBar1"));
    EXPECT_EQ(Control<QLabel>(bar).text(), QStringLiteral("Layout Complete..."));
}

TEST(NewsWindow, AFailedFetchLeavesTheWindowEmptyWithTheLastStatus) {
    OneShotWebServer server(HttpResponse("200 OK", "<p>First news</p>"));
    NewsWindow news(server.Address());
    news.ShowAnew();
    ASSERT_TRUE(WaitUntilDone(news));
    ASSERT_EQ(news.Viewer()->toPlainText(), QStringLiteral("First news"));

    // The window keeps the address it was built with, whose port now has no listener, so the
    // second fetch cannot connect. The first page must be gone all the same, and the status stays
    // at the contact attempt.
    server.Stop();
    news.ShowAnew();
    ASSERT_TRUE(WaitUntilDone(news));
    EXPECT_EQ(news.Status(), QStringLiteral("Attempting to Contact 127.0.0.1..."));
    EXPECT_TRUE(news.Viewer()->toPlainText().isEmpty());
    EXPECT_TRUE(news.isVisible());
}

// The server does deliver a body here, so an empty viewer shows that the window looked at the
// status code and not merely at whether bytes came.
TEST(NewsWindow, AnErrorAnswerIsNotShown) {
    OneShotWebServer server(HttpResponse("404 Not Found", "<p>No such page</p>"));
    NewsWindow news(server.Address(QStringLiteral("/gone.html")));
    news.Fetch();
    ASSERT_TRUE(WaitUntilDone(news));
    EXPECT_NE(news.Status(), QStringLiteral("Document Received..."));
    EXPECT_NE(news.Status(), QStringLiteral("Layout Complete..."));
    EXPECT_TRUE(news.Viewer()->toPlainText().isEmpty());
}

// A page over the limit is not read on: announced with its length, or sent
// without one (the size shows only as the bytes arrive), or read from a file.
TEST(NewsWindow, APageOverTheLimitIsNotShown) {
    // The tags add three and four bytes to the filler, so the page is just seven bytes over the
    // limit.
    const QByteArray page = "<p>" + QByteArray(NewsWindow::kMostPageBytes, 'x') + "</p>";
    const QString refused = QStringLiteral("The news page is larger than 4 MiB and is not shown.");
    OneShotWebServer announced(HttpResponse("200 OK", page));
    // Without a Content-Length the end of the body is marked by the closing of the connection.
    OneShotWebServer unannounced("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n" + page);
    QTemporaryDir folder;
    QFile file(folder.filePath("news.html"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(page), page.size());
    // Closing writes out what is still buffered, so the window finds the file at its full size.
    file.close();

    for (const QUrl& address :
         {announced.Address(), unannounced.Address(), QUrl::fromLocalFile(file.fileName())}) {
        NewsWindow news(address);
        news.Fetch();
        ASSERT_TRUE(WaitUntilDone(news)) << address.toString().toStdString();
        EXPECT_EQ(news.Status(), refused) << address.toString().toStdString();
        EXPECT_TRUE(news.Viewer()->toPlainText().isEmpty());
    }
}

TEST(NewsWindow, ShowsTheReleaseNotesShippedWithTheProgramByDefault) {
    NewsWindow news;
    news.Fetch();
    EXPECT_EQ(news.Status(), QStringLiteral("Attempting to Contact THIS COMPUTER..."));
    ASSERT_TRUE(WaitUntilDone(news));
    EXPECT_EQ(news.Status(), QStringLiteral("Layout Complete..."));
    // The version --version answers.
    EXPECT_TRUE(news.Viewer()->toPlainText().contains(QStringLiteral("Trumbello 1.0c")));
}

TEST(NewsWindow, EscapeAndTheCloseButtonCloseIt) {
    NewsWindow news;
    news.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&news));
    QTest::keyClick(&news, Qt::Key_Escape);
    EXPECT_FALSE(news.isVisible());
    news.show();
    // Without a name this finds any push button of the window; the caption check below confirms
    // which one it is.
    auto* close = news.findChild<QPushButton*>();
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), "Close");
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(news.isVisible());
}

// As no answer comes, the fetch would stay open; only close() can account for Fetching() turning
// false.
TEST(NewsWindow, ClosingStopsAFetchOnItsWay) {
    QTcpServer silent;  // accepts the connection and never answers
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    NewsWindow news(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(silent.serverPort())));
    news.ShowAnew();
    EXPECT_TRUE(news.Fetching());
    news.close();
    EXPECT_FALSE(news.Fetching());
    EXPECT_TRUE(news.Viewer()->toPlainText().isEmpty());
}

TEST(NewsWindow, TheViewerFillsTheWindowAboveTheStatusBarUnlessTooSmall) {
    NewsWindow news(QUrl(QStringLiteral("about:blank")));
    news.show();
    news.resize(600, 400);
    QTest::qWait(0);
    // At 15 twips to the pixel, 600 pixels are 9000 twips; 9010 twips give 600.67, rounded to 601.
    // The height is 6000 - 300 = 5700 twips, or 380 pixels.
    EXPECT_EQ(news.Viewer()->geometry(), QRect(0, 0, 601, 380));  // +10 twips, -300 twips

    news.resize(30, 400);  // 450 twips wide: the viewer keeps its size
    QTest::qWait(0);
    EXPECT_EQ(news.Viewer()->size(), QSize(601, 380));
    // Too small in one direction is enough to leave both alone: the width of 500 would fit, yet
    // the viewer stays 601 wide.
    news.resize(500, 30);
    QTest::qWait(0);
    EXPECT_EQ(news.Viewer()->size(), QSize(601, 380));

    news.resize(500, 300);
    QTest::qWait(0);
    EXPECT_EQ(news.Viewer()->size(), QSize(501, 280));
}

}  // namespace
}  // namespace trumbello
