#pragma once

#include <QPixmap>

namespace trumbello {

// The program's icon, drawn at `size` pixels: a black spade on a green disc.
QPixmap ProgramIcon(int size);

}  // namespace trumbello
