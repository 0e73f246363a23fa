#pragma once

#include <QPlainTextEdit>
#include <string_view>

namespace trumbello {

// The score history of a sheet: read-only text in a fixed-pitch font whose
// newest line is kept in view.
class HistoryView : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit HistoryView(QWidget* parent);

    // Shows `history` (lines ending in CR LF) and moves the caret to its end.
    void ShowHistory(std::string_view history);
    void ScrollToEnd();
};

}  // namespace trumbello
