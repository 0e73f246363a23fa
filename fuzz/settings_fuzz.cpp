// Any file as the settings file: the program reads its preferences and the
// house rules of the last game from it, and every value it reads is usable.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

#include "settings/house_rules_store.h"
#include "settings/player_preferences.h"
#include "settings/qt/ini_settings_store.h"

namespace {

QTemporaryDir& Folder() {
    static int argc = 1;
    static char name[] = "settings_fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    // In memory where there is such a folder: the loader may write the file back.
    static QTemporaryDir folder(QDir("/dev/shm").exists()
                                    ? "/dev/shm/settings_fuzz-XXXXXX"
                                    : QDir::tempPath() + "/settings_fuzz-XXXXXX");
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace trumbello;
    const QString path = Folder().filePath("trumbello.ini");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    IniSettingsStore store(path);
    const PlayerPreferences preferences = ReadPreferences(store);
    if (AnimationModeOf(preferences.AnimationMode) != preferences.AnimationMode) std::abort();
    LoadHouseRulesForm(store);
    return 0;
}
