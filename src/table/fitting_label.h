#pragma once

#include <QFont>
#include <QLabel>

namespace trumbello {

// The largest font, at most `font`'s size, in which `text` stays within
// `width` pixels on one line. Fonts of desktops differ from the ones the table
// was laid out for; shrinking the font keeps every text whole.
QFont FontToFit(QFont font, const QString& text, qreal width);

// A one-line label of the table whose text always fits its width: the font
// shrinks from the designed one as far as a text needs.
class FittingLabel : public QLabel {
    Q_OBJECT
  public:
    FittingLabel(const QString& text, const QFont& designFont, QWidget* parent);

    void SetText(const QString& text);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Fit();

    QFont designFont_;
};

// A label of a few lines, wrapped at word boundaries, whose text always fits
// its place: each time the place or the font changes, the font shrinks from
// the one it was given as far as the text needs.
class FittingParagraph : public QLabel {
    Q_OBJECT
  public:
    FittingParagraph(const QString& text, QWidget* parent);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void Fit();
};

}  // namespace trumbello
