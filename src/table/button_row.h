#pragma once

#include <QObject>
#include <string>
#include <string_view>

class QPushButton;
class QWidget;

namespace trumbello {

// The table's own buttons: "&Score", "&Help" and "Start" at the top right,
// "Play", "Sound" and "AutoPlay" at the bottom right.
class ButtonRow : public QObject {
    Q_OBJECT
  public:
    explicit ButtonRow(QWidget* table);

    QPushButton* AutoPlayButton() const { return autoPlay_; }

    // Enables and shows the start button; an empty caption keeps the current one.
    void ShowStart(std::string_view caption);
    void SetStartCaption(std::string_view caption);
    void SetAutoPlayCaption(std::string_view caption);
    // A client never starts the game: its start button stays disabled.
    void EnableStart(bool enabled);

  signals:
    void scorePressed();
    void helpPressed();
    void startPressed();
    void playPressed();
    void soundPressed();
    void autoPlayPressed();

  private:
    QPushButton* start_;
    QPushButton* autoPlay_;
};

}  // namespace trumbello
