#include "ui/qt_text.h"

#include <QCoreApplication>
#include <string>

#include "engine/user_text.h"

namespace trumbello {
namespace {

// `text` with each %N replaced by part N, in one pass: a part that holds a
// marker of its own stays as it is.
QString FilledIn(const QString& text, const std::vector<std::string_view>& parts) {
    QString filled;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
        const int part = next.digitValue() - 1;
        if (text[i] == QLatin1Char('%') && part >= 0 && part < static_cast<int>(parts.size())) {
            filled += QText(parts[static_cast<std::size_t>(part)]);
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

}  // namespace

QString Translated(const char* context, std::string_view text) {
    if (!SplitComposed(text).Context.empty()) return ShownText(text);
    return QCoreApplication::translate(context, std::string(text).c_str());
}

QString ShownText(std::string_view text) {
    const ComposedText composed = SplitComposed(text);
    if (composed.Context.empty()) return QText(text);
    const std::string context(composed.Context);
    return FilledIn(Translated(context.c_str(), composed.Source), composed.Parts);
}

}  // namespace trumbello
