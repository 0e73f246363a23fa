/*
 * Keeps the log in a string of its own and rebuilds the whole view from it for each line, so text
 * cut from the string leaves the view as well.
 */
#include "table/chat_log.h"

#include <QScrollBar>
#include <QTextCursor>

#include "net/chat_log.h"

namespace trumbello {

ChatLog::ChatLog(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void ChatLog::ShowChatLine(const QString& line) {
    log_ = AppendChatLog(log_, line.toStdString());
    QString shown = QString::fromStdString(log_);
    shown.remove(QLatin1Char('\r'));
    setPlainText(shown);
    moveCursor(QTextCursor::End);
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void ChatLog::Clear() {
    log_.clear();
    clear();
}

}  // namespace trumbello
