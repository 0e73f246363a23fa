/*
 * Turns a help topic's number into the qrc address of a page built into the program, by searching
 * a small table.
 */
#include "extras/help_topics.h"

#include <QString>
#include <array>
#include <utility>

namespace trumbello {
namespace {

// A page named here must exist under /help in the resources; nothing in the lookup checks that it
// does.
constexpr std::array<std::pair<int, const char*>, 5> kTopics{{
    {10, "playing.html"},
    {60, "hosting-and-joining.html"},
    {80, "options.html"},
    {90, "lobby.html"},
    {100, "house-rules.html"},
}};

QUrl HelpPage(const char* file) {
    return QUrl(QStringLiteral("qrc:/help/") + QString::fromLatin1(file));
}

}  // namespace

QUrl HelpContentsPage() {
    return HelpPage("contents.html");
}

QUrl HelpTopicPage(int topic) {
    for (const auto& [number, file] : kTopics) {
        if (number == topic) return HelpPage(file);
    }
    return HelpContentsPage();
}

}  // namespace trumbello
