#pragma once

#include <QPoint>

#include "settings/game_speed.h"

class QWidget;

namespace trumbello {

// How cards move on the table: the player's animation preference.
enum class AnimationSpeed { Regular = 1, VeryFast = 2, Off = 3 };

// Waits on the event loop while the table keeps painting; the player's input
// and the sockets wait until it is over. Zero milliseconds still runs the
// local event loop once.
void HoldInput(int milliseconds);

// Moves the widget toward the target in steps of `stepTwips`, each step shown
// for `frameMilliseconds`; it may stop short of the target by less than a step.
void SlideTo(QWidget* widget, QPoint target, int stepTwips, int frameMilliseconds);

// Moves the widget to the target at the chosen speed: by a jump when the
// animation is off, else sliding with `regularStep` twips a frame ("Regular")
// or twice that ("Very Fast"), the step and the frame as the game's pace sets them.
void MoveCard(QWidget* widget, QPoint target, AnimationSpeed speed, int regularStep,
              const GamePace& pace);

}  // namespace trumbello
