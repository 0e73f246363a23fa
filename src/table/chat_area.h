#pragma once

#include <QObject>
#include <QString>

class QListWidget;
class QWidget;

namespace trumbello {

class ChatEntry;
class ChatLog;

// The bottom of the table: the chat log, the list of the people at the table
// beside it, and the chat entry under both. The area takes whatever height
// the table has below its designed shape.
class ChatArea : public QObject {
    Q_OBJECT
  public:
    explicit ChatArea(QWidget* table);

    ChatLog* Log() const { return log_; }
    QListWidget* WhoList() const { return whoList_; }

    void ClearEntry();
    // The who-list entry selected; with `selectFirst` the first entry is
    // selected when none is. Empty when there is none.
    QString SelectedWho(bool selectFirst) const;
    // Whether the log, the entry or the who list has the keyboard focus.
    bool HasFocus() const;

  signals:
    void lineEntered(const QString& text);
    // The right mouse button was released over the who list, or it was double-clicked.
    void whoListGesture();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Places the area for a table `clientHeight` pixels high.
    void LayOut(int clientHeight);

    ChatLog* log_;
    ChatEntry* entry_;
    QListWidget* whoList_;
};

}  // namespace trumbello
