/*
 * Drives the help viewer with known and unknown topic numbers and compares the page its browser
 * shows with the one the topic functions name. One test feeds the browser files from a temporary
 * folder to reach the size limit, while the others use the pages compiled into the program under
 * `:/help`. The last two tests open no viewer: they read the page sources as text and check that
 * the links between them are complete, so a page added or renamed there has to keep both passing.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <string>

#include "extras/help_topics.h"
#include "extras/help_viewer.h"

namespace trumbello {
namespace {

// Turns a `qrc:` address into a name `QFile` can open: the path of `qrc:/help/a.html` is
// `/help/a.html`, and a colon in front makes it a resource path. A page that can't be opened gives
// an empty string.
QString PageText(const QUrl& page) {
    QFile file(QLatin1Char(':') + page.path());
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

class HelpTopic : public testing::TestWithParam<int> {};

TEST_P(HelpTopic, OpensItsOwnPageWithText) {
    HelpViewer viewer;
    viewer.ShowHelp(GetParam());

    EXPECT_TRUE(viewer.isVisible());
    const QUrl shown = viewer.Browser()->source();
    EXPECT_EQ(shown, HelpTopicPage(GetParam()));
    EXPECT_NE(shown, HelpContentsPage());
    // The address alone would also match for a blank page. Plain text leaves out the markup, so
    // the 500 characters have to be words a reader sees.
    EXPECT_GT(viewer.Browser()->toPlainText().size(), 500);
}

INSTANTIATE_TEST_SUITE_P(EveryTopic, HelpTopic, testing::Values(10, 60, 80, 90, 100));

// A set drops duplicates, so it reaches 5 only when no two topics share a page. The test above
// compares with `HelpTopicPage` itself and would not notice a shared one.
TEST(HelpTopics, EachNumberHasADifferentPage) {
    QSet<QUrl> pages;
    for (const int topic : {10, 60, 80, 90, 100}) pages.insert(HelpTopicPage(topic));
    EXPECT_EQ(pages.size(), 5);
}

class UnknownHelpTopic : public testing::TestWithParam<int> {};

TEST_P(UnknownHelpTopic, ShowsTheContents) {
    HelpViewer viewer;
    viewer.ShowHelp(GetParam());
    EXPECT_EQ(viewer.Browser()->source(), HelpContentsPage());
    EXPECT_TRUE(viewer.Browser()->toPlainText().contains(QStringLiteral("Contents")));
}

// The values lie below, between and above the known topics. The generator spells -1 as `Minus1`
// because a test name can't hold a minus sign.
INSTANTIATE_TEST_SUITE_P(OutsideTheTopics, UnknownHelpTopic, testing::Values(0, -1, 11, 55, 1000),
                         [](const auto& tested) {
                             return tested.param < 0 ? "Minus" + std::to_string(-tested.param)
                                                     : std::to_string(tested.param);
                         });

TEST(HelpViewer, APageOverTheLimitIsNotRead) {
    QTemporaryDir folder;
    QFile small(folder.filePath("small.html"));
    ASSERT_TRUE(small.open(QIODevice::WriteOnly));
    small.write("<p>A short page.</p>");
    small.close();
    QFile large(folder.filePath("large.html"));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    large.write("<p>A long page.</p>");
    // Growing the file puts it one byte over the limit without writing megabytes of text. The
    // small page is loaded first to show that local files do display, so the message for this one
    // comes from its size.
    ASSERT_TRUE(large.resize(HelpViewer::kMostPageBytes + 1));
    large.close();

    HelpViewer viewer;
    viewer.Browser()->setSource(QUrl::fromLocalFile(small.fileName()));
    EXPECT_EQ(viewer.Browser()->toPlainText(), QStringLiteral("A short page."));
    viewer.Browser()->setSource(QUrl::fromLocalFile(large.fileName()));
    EXPECT_EQ(viewer.Browser()->toPlainText(),
              QStringLiteral("This help page is larger than 4 MiB and is not shown."));
}

TEST(HelpViewer, CloseHelpClosesAndTheNextTopicOpensAgain) {
    HelpViewer viewer;
    viewer.ShowHelp(100);
    viewer.CloseHelp();
    EXPECT_FALSE(viewer.isVisible());
    viewer.ShowHelp(80);
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_EQ(viewer.Browser()->source(), HelpTopicPage(80));
}

TEST(HelpPages, EveryLinkLeadsToAPageThatExists) {
    const QDir folder(QStringLiteral(":/help"));
    const QStringList pages = folder.entryList({QStringLiteral("*.html")});
    // The five topics and the contents make six. Without this check an empty folder would pass,
    // since the loop would have nothing to look at.
    ASSERT_GE(pages.size(), 6);
    const QRegularExpression link(QStringLiteral("href=\"([^\"]+)\""));
    for (const QString& page : pages) {
        const QString text = PageText(QUrl(QStringLiteral("qrc:/help/") + page));
        for (const auto& match : link.globalMatch(text)) {
            // The captured link is looked up as a plain file name in the help folder. A link with
            // a fragment, such as `a.html#part`, or one to another site would fail here.
            EXPECT_TRUE(folder.exists(match.captured(1)))
                << page.toStdString() << " links to " << match.captured(1).toStdString();
        }
    }
}

TEST(HelpPages, TheContentsPageLinksEveryOtherPage) {
    const QString contents = PageText(HelpContentsPage());
    const QStringList pages = QDir(QStringLiteral(":/help")).entryList({QStringLiteral("*.html")});
    for (const QString& page : pages) {
        if (QUrl(QStringLiteral("qrc:/help/") + page) == HelpContentsPage()) continue;
        // Including both quotes makes the whole name match, so a link to `xa.html` does not count
        // as one to `a.html`.
        EXPECT_TRUE(contents.contains(QStringLiteral("href=\"") + page + QLatin1Char('"')))
            << page.toStdString();
    }
}

}  // namespace
}  // namespace trumbello
