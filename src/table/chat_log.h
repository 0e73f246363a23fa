#pragma once

#include <QPlainTextEdit>
#include <QString>

#include <string>

namespace trumbello {

// The table chat window: read-only, the newest line always in view. It keeps
// at most 5000 characters (older text is cut away) as the chat log rule says.
class ChatLog : public QPlainTextEdit {
    Q_OBJECT

  public:
    explicit ChatLog(QWidget* parent = nullptr);

    void ShowChatLine(const QString& line);
    void Clear();
    // The log as kept, lines separated by CR LF.
    const std::string& Log() const { return log_; }

  private:
    std::string log_;
};

}  // namespace trumbello
