/*
 * Cuts text to single IRC lines on the way out and a byte stream into lines on the way in. The
 * receive buffer carries an unfinished line from one Add to the next and, once overflowed, ignores
 * input until Clear.
 */
#include "lobby/irc_lines.h"

namespace trumbello {
namespace {

bool ContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::string OutgoingLine(std::string_view line) {
    line = line.substr(0, line.find_first_of(std::string_view("\r\n\0", 3)));
    if (line.size() > kMostLineBytes) {
        // If the byte at 510 continues a character, the cut moves back to that character's first
        // byte, which is left out too.
        std::size_t end = kMostLineBytes;
        while (end > 0 && ContinuationByte(line[end])) --end;
        line = line.substr(0, end);
    }
    std::string out(line);
    out += "\r\n";
    return out;
}

std::vector<std::string> IrcReceiveBuffer::Add(std::string_view data) {
    std::vector<std::string> lines;
    if (overflowed_) return lines;
    pending_.append(data);
    std::size_t start = 0;
    for (auto lf = pending_.find('\n'); lf != std::string::npos; lf = pending_.find('\n', start)) {
        lines.push_back(pending_.substr(start, lf - start));
        start = lf + 1;
    }
    pending_.erase(0, start);
    // Only the unfinished remainder is measured here, so lines completed by this same call are
    // still returned.
    if (pending_.size() >= kMostPendingBytes) {
        overflowed_ = true;
        pending_.clear();
    }
    return lines;
}

void IrcReceiveBuffer::Clear() {
    pending_.clear();
    overflowed_ = false;
}

}  // namespace trumbello
