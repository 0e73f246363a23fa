// Prints one stored value to standard output as UTF-8, with no line end:
//
//   read_setting FILE APPLICATION SECTION KEY
//
// Tests run it to read a settings file the way the program's next run would.

#include <QString>

#include <cstdio>
#include <string>

#include "settings/qt/ini_settings_store.h"

int main(int argc, char* argv[]) {
    if (argc != 5) {
        std::fputs("usage: read_setting FILE APPLICATION SECTION KEY\n", stderr);
        return 2;
    }
    const trumbello::IniSettingsStore store(QString::fromLocal8Bit(argv[1]));
    const std::string value = store.Read(argv[2], argv[3], argv[4]);
    std::fwrite(value.data(), 1, value.size(), stdout);
    return 0;
}
