/*
 * Slides widgets in a blocking loop: MoveCard picks the step, SlideTo places the widget step by
 * step, and HoldInput runs a local event loop in between so that the table repaints.
 */
#include "table/card_motion.h"

#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ui/twips_places.h"

namespace trumbello {

void HoldInput(int milliseconds) {
    // Timers still fire in this loop, so other code may run before the call returns.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
}

void SlideTo(QWidget* widget, QPoint target, int stepTwips, int frameMilliseconds) {
    const TableScale scale = ScaleOf(widget);
    const QPoint start = widget->pos();
    const int dx = scale.Twips(target.x() - start.x());
    const int dy = scale.Twips(target.y() - start.y());
    // The longer axis sets the number of steps: for 250 by 100 twips in steps of 100, i takes 0,
    // 100 and 200, ending at 80 percent of both distances.
    const int n = std::max(std::abs(dx), std::abs(dy));
    for (int i = 0; n > 0 && i <= n; i += stepTwips) {
        const double t = static_cast<double>(i) / n;
        widget->move(start.x() + static_cast<int>(std::floor(t * scale.Px(dx) + 0.5)),
                     start.y() + static_cast<int>(std::floor(t * scale.Px(dy) + 0.5)));
        HoldInput(frameMilliseconds);
    }
}

void MoveCard(QWidget* widget, QPoint target, AnimationSpeed speed, int regularStep,
              const GamePace& pace) {
    if (speed == AnimationSpeed::Off) {
        widget->move(target);
        return;
    }
    const int step = speed == AnimationSpeed::Regular ? regularStep : 2 * regularStep;
    // A step of 0 would never end the slide, and 1 * 50 / 100 is 0 in integers, hence the minimum
    // of 1.
    SlideTo(widget, target, std::max(1, step * pace.StepPercent / 100), pace.FrameMilliseconds);
}

}  // namespace trumbello
