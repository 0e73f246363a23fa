/*
 * Reads standard input whenever the notifier reports data, collects the bytes in pending_ and
 * emits each complete line.
 */
#include "app/standard_input_lines.h"

#include <unistd.h>

namespace trumbello {
namespace {

constexpr qsizetype kReadBytes = 4096;

}  // namespace

StandardInputLines::StandardInputLines(int longest, QObject* parent)
    : QObject(parent), longest_(longest), notifier_(STDIN_FILENO, QSocketNotifier::Read) {
    connect(&notifier_, &QSocketNotifier::activated, this, &StandardInputLines::Read);
}

void StandardInputLines::Read() {
    char bytes[kReadBytes];
    // One read per activation: a second could block the event loop.
    const ssize_t count = ::read(STDIN_FILENO, bytes, sizeof bytes);
    if (count <= 0) {
        // At end of input the notifier would otherwise keep firing.
        notifier_.setEnabled(false);
        return;
    }
    pending_.append(bytes, count);
    for (qsizetype end = pending_.indexOf('\n'); end >= 0; end = pending_.indexOf('\n')) {
        QByteArray line = pending_.left(end);
        pending_.remove(0, end + 1);
        if (line.endsWith('\r')) line.chop(1);
        // Decoding comes before the cut, so the cut can't split a multi-byte UTF-8 sequence.
        emit lineRead(QString::fromUtf8(line).left(longest_));
    }
    // A line that never ends keeps only what the box could hold.
    if (pending_.size() > kReadBytes) pending_.truncate(kReadBytes);
}

}  // namespace trumbello
