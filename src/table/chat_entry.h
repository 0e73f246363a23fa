#pragma once

#include <QLineEdit>
#include <QString>

namespace trumbello {

// The line the player types chat into, at most 150 characters. Typing "~"
// turns every "~" already there into "+" ("~" separates packet fields). Enter
// on a line that is not empty hands the line on and empties the box.
class ChatEntry : public QLineEdit {
    Q_OBJECT

  public:
    static constexpr int kMaxLength = 150;

    explicit ChatEntry(QWidget* parent = nullptr);

  signals:
    void LineEntered(const QString& text);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace trumbello
