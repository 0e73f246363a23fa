#include <QApplication>

#include "engine/packet_sink.h"
#include "engine/random.h"
#include "settings/player_preferences.h"
#include "settings/qt/ini_settings_store.h"
#include "table/card_pictures.h"
#include "table/dialog_prompts.h"
#include "table/form_main.h"
#include "table/sound_player.h"
#include "table/table_session.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Trumbello");
    trumbello::CardPictures pictures;
    trumbello::SoundPlayer sounds;
    trumbello::FormMain window(pictures, sounds);
    trumbello::IniSettingsStore settings;
    trumbello::DialogPrompts prompts(&window, settings);
    trumbello::PacketSink noRemotePlayers;
    trumbello::TableSession session(window, prompts, noRemotePlayers, settings,
                                    trumbello::Random::ClockSeed());
    session.ApplyPreferences(trumbello::ReadPreferences(settings));
    window.show();
    if (!pictures.Available()) window.ShowNotice(pictures.MissingMessage().toStdString());
    return QApplication::exec();
}
