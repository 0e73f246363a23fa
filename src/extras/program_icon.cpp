#include "extras/program_icon.h"

#include <QPainter>
#include <QPainterPath>

namespace trumbello {
namespace {

const QColor kFelt(0, 110, 40);

// A spade filling the unit square: two lobes meeting in a point at the top,
// and a flared stem.
QPainterPath UnitSpade() {
    QPainterPath spade;
    spade.moveTo(0.5, 0.02);
    spade.cubicTo(0.62, 0.2, 0.98, 0.38, 0.92, 0.62);
    spade.cubicTo(0.86, 0.84, 0.62, 0.82, 0.53, 0.7);
    spade.quadTo(0.56, 0.88, 0.7, 0.98);
    spade.lineTo(0.3, 0.98);
    spade.quadTo(0.44, 0.88, 0.47, 0.7);
    spade.cubicTo(0.38, 0.82, 0.14, 0.84, 0.08, 0.62);
    spade.cubicTo(0.02, 0.38, 0.38, 0.2, 0.5, 0.02);
    spade.closeSubpath();
    return spade;
}

}  // namespace

QPixmap ProgramIcon(int size) {
    QPixmap icon(size, size);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kFelt);
    painter.drawEllipse(QRectF(0, 0, size, size));
    const double margin = size * 0.2;
    painter.translate(margin, margin);
    painter.scale(size - 2 * margin, size - 2 * margin);
    painter.setBrush(Qt::black);
    painter.drawPath(UnitSpade());
    return icon;
}

}  // namespace trumbello
