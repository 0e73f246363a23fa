#pragma once

#include <QDialog>
#include <QString>

class QLabel;

namespace trumbello {

// The small window for short messages that need the player's attention: an
// icon, the message and "OK". A second notice while one is open replaces its
// text. It stays in front, taking the focus back, until "OK" closes it.
class NoticeWindow : public QDialog {
    Q_OBJECT

  public:
    explicit NoticeWindow(QWidget* parent);

    // Shows `text`, with the window's top left corner at the middle of the
    // parent's inner area.
    void ShowNotice(const QString& text);
    QString Text() const;

  protected:
    bool event(QEvent* event) override;

  private:
    QLabel* icon_;
    QLabel* message_;
};

}  // namespace trumbello
