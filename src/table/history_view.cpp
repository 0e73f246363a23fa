#include "table/history_view.h"

#include <QFontDatabase>
#include <QScrollBar>

#include "ui/qt_text.h"

namespace trumbello {
namespace {

constexpr int kPointSize = 9;

// The text as the view holds it: plain line feeds and no empty line after the
// last line end, so that the caret at the end sits on the newest line.
QString ViewText(std::string_view history) {
    QString text = QText(history);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    return text;
}

}  // namespace

HistoryView::HistoryView(QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName(QStringLiteral("History"));
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(kPointSize);
    setFont(font);
}

void HistoryView::ShowHistory(std::string_view history) {
    const QString text = ViewText(history);
    if (text != toPlainText()) setPlainText(text);
    ScrollToEnd();
}

void HistoryView::ScrollToEnd() {
    moveCursor(QTextCursor::End);
    ensureCursorVisible();
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

}  // namespace trumbello
