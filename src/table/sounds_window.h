#pragma once

#include <QDialog>

#include <array>
#include <functional>
#include <string_view>

class QPushButton;

namespace trumbello {

struct Table;

// The Sounds window: "Cancel" and one button per table sound. A player may
// send one sound every 20 seconds; spectators may send none. The window closes
// once a sound went out, on "Cancel", or when it loses the focus. Keep one
// window for the program's lifetime: it remembers when the last sound went.
class SoundsWindow : public QDialog {
    Q_OBJECT

  public:
    // Seconds since midnight, with fractions.
    using TimeOfDay = std::function<double()>;

    SoundsWindow(Table& table, QWidget* parent, TimeOfDay now = CurrentTimeOfDay);

    // Opens the window at its place beside the parent's top left corner.
    void Open();
    // Button 0 is "Cancel", 1..5 the table sounds.
    QPushButton* Button(int index) const { return buttons_[static_cast<std::size_t>(index)]; }

    static double CurrentTimeOfDay();

  protected:
    bool event(QEvent* event) override;

  private:
    void RequestSound(std::string_view name);

    Table& table_;
    TimeOfDay now_;
    int lastSoundTime_ = 0;
    std::array<QPushButton*, 6> buttons_{};
};

}  // namespace trumbello
