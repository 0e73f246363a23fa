/*
 * Shows the built-in help pages in a text browser with a row of buttons above it. The pages'
 * addresses come from the topic lookup, and the browser's own history serves Back and Forward. The
 * browser is subclassed so that the size of a file is checked before its content is loaded.
 */
#include "extras/help_viewer.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include "extras/help_topics.h"
#include "ui/twips.h"

namespace trumbello {
namespace {

constexpr int kWidthTwips = 9000;
constexpr int kHeightTwips = 9000;

// The file behind a page's address, or empty when it is none.
QString LocalPath(const QUrl& address) {
    // Qt's file classes know a resource by a leading colon: "qrc:/help/options.html" becomes
    // ":/help/options.html".
    if (address.scheme() == QStringLiteral("qrc")) return QLatin1Char(':') + address.path();
    return address.isLocalFile() || address.isRelative() ? address.toLocalFile() : QString();
}

class SizeLimitedBrowser : public QTextBrowser {
  public:
    using QTextBrowser::QTextBrowser;

    // QTextBrowser loads pages and pictures alike through this method, so one check covers both. A
    // file of exactly the limit still passes, and so does a missing one, whose size is 0; the base
    // class deals with it.
    QVariant loadResource(int type, const QUrl& name) override {
        const QString path = LocalPath(name);
        if (path.isEmpty() || QFileInfo(path).size() <= HelpViewer::kMostPageBytes) {
            return QTextBrowser::loadResource(type, name);
        }
        // A picture or style sheet that is too large yields no data, since the notice below makes
        // sense only as a page.
        if (type != QTextDocument::HtmlResource && type != QTextDocument::MarkdownResource) {
            return {};
        }
        return QStringLiteral("<p>This help page is larger than %1 MiB and is not shown.</p>")
            .arg(HelpViewer::kMostPageBytes / (1024 * 1024));
    }
};

QPushButton* AddButton(QWidget* viewer, QHBoxLayout* row, const QString& caption) {
    auto* button = new QPushButton(caption, viewer);
    row->addWidget(button);
    return button;
}

}  // namespace

HelpViewer::HelpViewer(QWidget* owner)
    : QWidget(owner, Qt::Window), browser_(new SizeLimitedBrowser(this)) {
    setWindowTitle(QStringLiteral(" Trumbello Help"));
    resize(TwipsSize(kWidthTwips, kHeightTwips));
    browser_->setOpenExternalLinks(true);

    auto* row = new QHBoxLayout;
    connect(AddButton(this, row, QStringLiteral("&Contents")), &QPushButton::clicked, this,
            [this] { browser_->setSource(HelpContentsPage()); });
    connect(AddButton(this, row, QStringLiteral("&Back")), &QPushButton::clicked, browser_,
            &QTextBrowser::backward);
    connect(AddButton(this, row, QStringLiteral("&Forward")), &QPushButton::clicked, browser_,
            &QTextBrowser::forward);
    row->addStretch();
    connect(AddButton(this, row, QStringLiteral("C&lose")), &QPushButton::clicked, this,
            &HelpViewer::CloseHelp);

    // The row has no parent until addLayout hands it to the column, which belongs to the window.
    auto* column = new QVBoxLayout(this);
    column->addLayout(row);
    column->addWidget(browser_);
}

void HelpViewer::ShowHelp(int topic) {
    browser_->setSource(HelpTopicPage(topic));
    show();
    raise();
    activateWindow();
}

void HelpViewer::CloseHelp() {
    // Closing only hides the window, as it is not set to delete itself, so the page and the
    // history are still there next time.
    close();
}

}  // namespace trumbello
