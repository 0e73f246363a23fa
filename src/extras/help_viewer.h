#pragma once

#include <QWidget>

class QTextBrowser;

namespace trumbello {

// The help window: the program's help pages in a browser with Contents, Back
// and Forward buttons. One viewer serves the whole program; it belongs to the
// main window and stays a window of its own. A page or picture larger than
// kMostPageBytes is not read: the browser shows a line that says so instead.
class HelpViewer : public QWidget {
    Q_OBJECT

  public:
    static constexpr qint64 kMostPageBytes = 4 * 1024 * 1024;

    explicit HelpViewer(QWidget* owner = nullptr);

    // Opens the page of a numbered topic (the contents for an unknown number)
    // and brings the window to the front.
    void ShowHelp(int topic);
    // Closes the help window; it may be opened again.
    void CloseHelp();

    QTextBrowser* Browser() const { return browser_; }

  private:
    QTextBrowser* browser_;
};

}  // namespace trumbello
