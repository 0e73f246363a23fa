#pragma once

#include <QString>

namespace trumbello {

// Whether the file at `path` is a WAVE file that can be played: a "RIFF"
// "WAVE" header, a "fmt " chunk of PCM or floating-point samples with a sane
// channel count, rate and sample size, then a "data" chunk whose samples are
// all in the file. Anything else (empty, cut off, not audio) is not handed to
// the audio system, whose loader stops the program's sounds for good on a
// file it cannot decode.
bool IsPlayableWave(const QString& path);

}  // namespace trumbello
