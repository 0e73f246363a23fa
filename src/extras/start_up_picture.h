#pragma once

#include <QPixmap>

namespace trumbello {

// The picture shown while the program starts: a fan of cards on green felt
// under the name "Trumbello", 7650 by 6135 twips.
QPixmap StartUpPicture();

}  // namespace trumbello
