#pragma once

#include <QUrl>

namespace trumbello {

// The help pages shipped inside the program, and the numbered topics that the
// buttons and menus ask for: 10 playing at the table (Contents, F1 and the
// table's Help button), 60 joining a host, 80 options and the start-up
// question, 90 the lobby window, 100 house rules.
QUrl HelpContentsPage();

// The page of a numbered topic; the contents page for a number that is none.
QUrl HelpTopicPage(int topic);

}  // namespace trumbello
