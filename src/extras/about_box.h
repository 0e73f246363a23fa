#pragma once

#include <QDialog>
#include <QPoint>
#include <QSize>

namespace trumbello {

// Where the about box opens: 1700 twips below and 2200 right of the main
// window's top left corner while that window is in its normal state; else
// centred over the lobby window while that one is; else at its design place.
// Either window may be missing (nullptr).
QPoint AboutBoxPlace(const QWidget* main, const QWidget* lobby, QSize box);

// " About Trumbello": the program's icon, name, version and what it is, and
// an "OK" button that closes it. It never blocks the other windows.
class AboutBox : public QDialog {
    Q_OBJECT

  public:
    explicit AboutBox(QWidget* parent = nullptr);

    // Places the box by AboutBoxPlace and shows it without making it modal.
    void ShowBeside(const QWidget* main, const QWidget* lobby);
};

}  // namespace trumbello
