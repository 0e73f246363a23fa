#pragma once

#include <QObject>
#include <QString>

class QPushButton;
class QWidget;

namespace trumbello {

class TableShape;

// The pass button on its white frame: "Pass N Across" while the local player
// chooses cards to pass, "OK" while the received cards are shown.
class PassPanel : public QObject {
    Q_OBJECT
  public:
    explicit PassPanel(QWidget* table);

    void Show(const QString& caption, bool focus);
    void Hide(const QString& caption);
    bool Shown() const;
    // Enter: the button is pressed as by a click.
    void Press();

  signals:
    void pressed();

  private:
    TableShape* shape_;
    QPushButton* button_;
};

}  // namespace trumbello
