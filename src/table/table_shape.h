#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

namespace trumbello {

// A filled shape on the table: name plates, panels, score boxes and the bid
// markers (an oval with its bid written in the middle).
class TableShape : public QWidget {
    Q_OBJECT
  public:
    enum class Kind { Rectangle, RoundedRectangle, Oval };

    TableShape(Kind kind, QWidget* parent);

    void SetFill(const QColor& fill);
    void SetBorder(const QColor& border, int width);
    void SetText(const QString& text, const QFont& font, const QColor& colour);
    QString Text() const { return text_; }
    // The font the text is written in: the one set, smaller where the text
    // would not fit the shape otherwise.
    QFont ShownFont() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Kind kind_;
    QColor fill_ = Qt::white;
    QColor border_ = Qt::gray;
    int borderWidth_ = 1;
    QString text_;
    QFont font_;
    QColor textColour_ = Qt::white;
};

}  // namespace trumbello
