#include <QApplication>
#include <QUrl>

#include "engine/packet_sink.h"
#include "engine/random.h"
#include "extras/news_window.h"
#include "extras/start_up_window.h"
#include "settings/player_preferences.h"
#include "settings/qt/ini_settings_store.h"
#include "table/card_pictures.h"
#include "table/dialog_prompts.h"
#include "table/form_main.h"
#include "table/sound_player.h"
#include "table/table_session.h"

namespace {

// The news page: the address stored in the settings, or the release notes
// that come with the program.
QUrl NewsAddress(const trumbello::SettingsStore& settings) {
    const std::string stored = settings.Read("Grovane", "Internet", "NewsAddress");
    return stored.empty() ? trumbello::NewsWindow::DefaultAddress()
                          : QUrl(QString::fromStdString(stored));
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Trumbello");
    trumbello::StartUpWindow startUp;
    startUp.show();
    QApplication::processEvents();

    trumbello::IniSettingsStore settings;
    trumbello::NewsWindow news(NewsAddress(settings));
    news.Fetch();
    trumbello::CardPictures pictures;
    trumbello::SoundPlayer sounds;
    trumbello::FormMain window(pictures, sounds);
    trumbello::DialogPrompts prompts(&window, settings);
    prompts.SetHelp([&window](int topic) { window.ShowHelp(topic); });
    trumbello::PacketSink noRemotePlayers;
    trumbello::TableSession session(window, prompts, noRemotePlayers, settings,
                                    trumbello::Random::ClockSeed());
    session.ApplyPreferences(trumbello::ReadPreferences(settings));
    QObject::connect(&window, &trumbello::FormMain::newsRequested, &news,
                     &trumbello::NewsWindow::ShowAnew);
    window.show();
    startUp.close();
    if (!pictures.Available()) window.ShowNotice(pictures.MissingMessage().toStdString());
    news.show();
    return QApplication::exec();
}
