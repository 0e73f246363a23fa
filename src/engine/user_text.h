#pragma once

// USER_TEXT(context, text) marks an English text of the core that a window
// shows to the user: the windows translate it in that context (lupdate reads
// the mark as QT_TRANSLATE_NOOP). The core itself keeps and compares the
// English text; texts that travel on the wire or into the settings file are
// never marked.
#define USER_TEXT(context, text) text
