/*
 * Checks a sound file by walking its RIFF chunks from the start, reading only headers and the
 * first bytes of the format chunk. The walk ends with success only at a non-empty data chunk that
 * follows a usable format.
 */
#include "table/wave_file.h"

#include <QFile>
#include <QtEndian>

namespace trumbello {
namespace {

// Bounds the walk through a file made of very many small chunks.
constexpr int kMostChunks = 64;
constexpr quint16 kPcm = 1;
constexpr quint16 kFloat = 3;
constexpr quint16 kExtensible = 0xFFFE;
constexpr quint16 kMostChannels = 8;
constexpr quint32 kMostRate = 384000;
constexpr qint64 kFormatBytes = 16;

// The caller must make sure the bytes at `at` exist; nothing is checked here.
quint16 Word(const QByteArray& bytes, int at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 DoubleWord(const QByteArray& bytes, int at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

bool IsUsableFormat(const QByteArray& format) {
    const quint16 coding = Word(format, 0);
    const quint16 channels = Word(format, 2);
    const quint32 rate = DoubleWord(format, 4);
    const quint16 bits = Word(format, 14);
    return (coding == kPcm || coding == kFloat || coding == kExtensible) && channels >= 1 &&
           channels <= kMostChannels && rate >= 1 && rate <= kMostRate &&
           (bits == 8 || bits == 16 || bits == 24 || bits == 32);
}

}  // namespace

bool IsPlayableWave(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray header = file.read(12);
    if (header.size() != 12 || !header.startsWith("RIFF") || header.mid(8, 4) != "WAVE") {
        return false;
    }
    bool formatSeen = false;
    for (int chunk = 0; chunk < kMostChunks; ++chunk) {
        const QByteArray head = file.read(8);
        if (head.size() != 8) return false;
        // Held in 64 bits, so adding the padding below cannot overflow a size near the 32-bit
        // limit.
        const qint64 size = DoubleWord(head, 4);
        if (size > file.size() - file.pos()) return false;
        if (head.startsWith("data")) return formatSeen && size > 0;
        if (head.startsWith("fmt ")) {
            // Peeking leaves the position at the chunk's body, which the seek below counts from.
            if (size < kFormatBytes || !IsUsableFormat(file.peek(kFormatBytes))) return false;
            formatSeen = true;
        }
        // Chunks are padded to even length: a size of 5 moves on by 6.
        if (!file.seek(file.pos() + size + (size % 2))) return false;
    }
    return false;
}

}  // namespace trumbello
