#include <QApplication>
#include <QIcon>
#include <QTextStream>
#include <QTimer>
#include <QUrl>
#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "app/end_signals.h"
#include "app/first_paint.h"
#include "app/launch_options.h"
#include "app/run_prompts.h"
#include "app/standard_input_lines.h"
#include "engine/clock.h"
#include "engine/random.h"
#include "engine/user_text.h"
#include "extras/news_window.h"
#include "extras/start_up_window.h"
#include "lobby/lobby_settings.h"
#include "lobby/qt/lobby_window.h"
#include "net/router_mapping.h"
#include "settings/language_choice.h"
#include "settings/memory_settings_store.h"
#include "settings/player_preferences.h"
#include "settings/qt/first_nickname.h"
#include "settings/qt/ini_settings_store.h"
#include "settings/qt/settings_file_check.h"
#include "table/card_pictures.h"
#include "table/chat_entry.h"
#include "table/dialog_prompts.h"
#include "table/form_main.h"
#include "table/saved_game_file.h"
#include "table/sound_player.h"
#include "table/table_session.h"
#include "ui/program_language.h"
#include "ui/qt_text.h"
#include "wire/program_version.h"

namespace {

constexpr int kBadArguments = 2;
constexpr int kNoDisplay = 1;
constexpr std::chrono::milliseconds kFirstPaintLimit{2000};

void NameTheProgram() {
    QCoreApplication::setApplicationName("Trumbello");
    QCoreApplication::setApplicationVersion(
        QString::fromUtf8(trumbello::kProgramVersion.data(),
                          static_cast<qsizetype>(trumbello::kProgramVersion.size())));
}

// Whether a window system is there to open the table on. Without one, the
// command line is still read, so that --help and --version answer and wrong
// options are named, before the program says it has nowhere to show the table.
bool DisplayAvailable() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// Prints what the command line asked for instead of a game; false when the
// game is to start.
bool Answered(const trumbello::LaunchRequest& request) {
    if (request.Options) return false;
    QTextStream(request.Failed ? stderr : stdout) << request.Message;
    if (request.Failed) {
        QTextStream(stderr) << QCoreApplication::translate("CommandLine",
                                                           "\nTry 'trumbello --help'.\n");
    }
    return true;
}

// The user's settings file, or, when a damaged one could not be moved aside,
// settings kept for this run only. What went wrong is added to `notices`.
std::unique_ptr<trumbello::SettingsStore> OpenSettings(QStringList& notices) {
    const QString path = trumbello::IniSettingsStore::DefaultPath();
    const trumbello::DamagedSettings damaged = trumbello::SetDamagedSettingsAside(path);
    if (!damaged.Notice.isEmpty()) notices << damaged.Notice;
    if (damaged.KeepOff) return std::make_unique<trumbello::MemorySettingsStore>();
    return std::make_unique<trumbello::IniSettingsStore>(path);
}

// The language chosen in Options (or the system's) speaks from the start,
// the command line's help included.
void SpeakChosenLanguage(QCoreApplication& app, const trumbello::SettingsStore& settings) {
    const std::string_view stored = trumbello::StoredLanguage(settings);
    trumbello::InstallTranslations(app, trumbello::LanguageLocale(QString::fromLatin1(
                                            stored.data(), static_cast<qsizetype>(stored.size()))));
}

int RunWithoutDisplay(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    NameTheProgram();
    QStringList notices;
    SpeakChosenLanguage(app, *OpenSettings(notices));
    for (const QString& notice : notices)
        QTextStream(stderr) << "trumbello: " << notice << Qt::endl;
    const trumbello::LaunchRequest request =
        trumbello::ParseLaunchOptions(QCoreApplication::arguments());
    if (Answered(request)) return request.Failed ? kBadArguments : 0;
    QTextStream(stderr) << QCoreApplication::translate(
        "CommandLine",
        "trumbello: no display to show the table on (DISPLAY and WAYLAND_DISPLAY are not set).\n");
    return kNoDisplay;
}

// Problems found while starting, told once: on the standard error and in the
// notice window.
void TellStartUpProblems(const QStringList& notices, trumbello::FormMain& window) {
    if (notices.isEmpty()) return;
    for (const QString& notice : notices)
        QTextStream(stderr) << "trumbello: " << notice << Qt::endl;
    window.ShowNotice(notices.join("\n\n").toStdString());
}

// The news page: the address stored in the settings, or the release notes
// that come with the program.
QUrl NewsAddress(const trumbello::SettingsStore& settings) {
    const std::string stored = settings.Read("Grovane", "Internet", "NewsAddress");
    return stored.empty() ? trumbello::NewsWindow::DefaultAddress()
                          : QUrl(QString::fromStdString(stored));
}

// The score history's lines as the standard output shows them.
void PrintHistory(QString lines) {
    lines.remove(QLatin1Char('\r'));
    QTextStream(stdout) << lines << Qt::flush;
}

// A game that ended by itself leaves its score history on the standard output.
void PrintResult(const std::optional<std::string>& result) {
    if (!result) return;
    QTextStream(stdout) << "Game over\n";
    PrintHistory(QString::fromStdString(*result) + "\n");
}

// The lobby as the settings describe it; --lobby names the server of this run only.
trumbello::LobbySettings LobbySettingsOfRun(const trumbello::SettingsStore& store,
                                            const trumbello::LaunchOptions& options) {
    trumbello::LobbySettings settings = trumbello::ReadLobbySettings(store);
    if (options.Lobby) settings.PrimaryServer = *options.Lobby;
    return settings;
}

// The lobby reaches the table through the same commands as the main window's menus.
trumbello::LobbyTable TableForLobby(trumbello::TableSession& session, trumbello::FormMain& window) {
    trumbello::LobbyTable table;
    table.State = &session.GetTable().State;
    table.Nickname = [&session] { return session.Nickname(); };
    table.ListedAddress = [&session] { return session.Server().JoinAddress().toStdString(); };
    table.Listening = [&session] { return session.Server().Listening(); };
    table.Host = [&session] { session.HostTable(); };
    table.ExitHost = [&session] { session.ExitHostMode(); };
    table.Join = [&session, &window](const std::string& address) {
        session.Join(address);
        window.showNormal();
        window.raise();
        window.activateWindow();
    };
    return table;
}

void ConnectLobby(trumbello::LobbyWindow& lobby, trumbello::TableSession& session,
                  trumbello::FormMain& window) {
    using trumbello::LobbyWindow;
    window.SetLobbyWindow(&lobby);
    session.SetLobbyJoined([&lobby] { return lobby.Client().Protocol().Joined(); });
    QObject::connect(&window, &trumbello::FormMain::lobbyRequested, &lobby, &LobbyWindow::Enter);
    QObject::connect(&session.Server(), &trumbello::TableServer::HostingChanged, &lobby.Client(),
                     &trumbello::LobbyClient::HostingChanged);
    QObject::connect(&lobby, &LobbyWindow::noticeRequested, &window,
                     [&window](const QString& text) { window.ShowNotice(text.toStdString()); });
    QObject::connect(&lobby.Client(), &trumbello::LobbyClient::tableNoticeRequested, &window,
                     [&window](const QString& text) { window.ShowChatLine(text.toStdString()); });
    QObject::connect(&lobby, &LobbyWindow::helpRequested, &window, &trumbello::FormMain::ShowHelp);
    QObject::connect(&lobby, &LobbyWindow::aboutRequested, &window,
                     &trumbello::FormMain::ShowAbout);
    // Away from a table, the table goes by the name the lobby has, so that
    // the listing, the table and the join line name the same person.
    QObject::connect(&lobby.Client(), &trumbello::LobbyClient::seenAt, &session.Server(),
                     &trumbello::TableServer::SetLobbySeenAddress);
    QObject::connect(&lobby.Client(), &trumbello::LobbyClient::loggedInAs, &session,
                     [&session](const QString& nickname) {
                         const trumbello::GameState& state = session.GetTable().State;
                         if (!state.Hosting && !state.ClientConnected()) {
                             session.SetNickname(nickname.toStdString());
                         }
                     });
    QObject::connect(&lobby, &LobbyWindow::optionsRequested, &session,
                     &trumbello::TableSession::EditOptions);
}

// A player without a nickname is asked for one before anything else, unless
// the command line names one or the program plays by itself.
void AskForNickname(const trumbello::LaunchOptions& options, trumbello::SettingsStore& settings,
                    trumbello::TableSession& session, QWidget& window) {
    if (options.Nickname || options.AutoPlay) return;
    if (trumbello::AskFirstNickname(settings, trumbello::LoginName(), &window)) {
        session.ApplyPreferences(trumbello::ReadPreferences(settings));
    }
}

// A plain start asks whether to go to the lobby; a start that the command
// line already gave something to do does not.
bool AskForLobby(const trumbello::LaunchOptions& options, trumbello::Prompts& prompts) {
    if (options.Host || !options.Connect.empty() || options.AutoPlay || options.Lobby) {
        return options.Lobby.has_value();
    }
    return prompts.AskYesNo(USER_TEXT("Prompts",
                                      "Do you want to connect to The Raravi Vera where\nyou can "
                                      "look for other players to play on the Internet?"),
                            80);
}

// A table that the lobby is to list opens once the lobby has welcomed this
// program, so that it goes by the name the room gave (a suffix and all); a
// lobby that cannot be entered leaves the table the program's own name.
void HostOnceWelcomed(trumbello::TableSession& session, trumbello::LobbyClient& lobby) {
    using trumbello::LobbyClient;
    auto waits = std::make_shared<std::array<QMetaObject::Connection, 2>>();
    const auto host = [&session, waits] {
        for (const QMetaObject::Connection& wait : *waits) QObject::disconnect(wait);
        session.HostTable();
    };
    (*waits)[0] = QObject::connect(&lobby, &LobbyClient::loggedInAs, &session, host);
    (*waits)[1] =
        QObject::connect(&lobby, &LobbyClient::connectionStateChanged, &session, [host](bool idle) {
            if (idle) host();
        });
}

// A run that neither hosts nor joins by its command line offers the game in
// progress against the computers; a file that is no saved game is set aside
// with a notice, and one whose table cannot be opened (the port is taken)
// stays for a later start. Whether the game goes on.
bool OfferResume(trumbello::TableSession& session, const trumbello::LaunchOptions& options,
                 trumbello::Prompts& prompts, QStringList& notices) {
    if (options.Host || !options.Connect.empty()) return false;
    const QString path = trumbello::SavedGamePath();
    const std::optional<std::string> saved = trumbello::ReadSavedGameFile(path);
    if (!saved) return false;
    if (!prompts.AskYesNo(USER_TEXT("Prompts", "Resume the game in progress?"), 0)) {
        trumbello::RemoveSavedGameFile(path);
        return false;
    }
    if (options.Nickname) session.SetNickname(*options.Nickname);
    if (options.Port) session.GetTable().State.TablePort = *options.Port;
    session.HostTable();
    if (!session.GetTable().State.Hosting) return false;
    const std::string problem = session.Resume(*saved);
    if (problem.empty()) return true;
    notices << trumbello::SetSavedGameAside(path, problem);
    return false;
}

// Opens the table or joins one as the command line asks; `lobby` when the
// lobby is entered at the start; a game played by itself without a table to
// host or join is a game against the computers, unless one was resumed.
void Begin(trumbello::TableSession& session, const trumbello::LaunchOptions& options,
           trumbello::LobbyClient* lobby, bool resumed) {
    if (options.Nickname) session.SetNickname(*options.Nickname);
    if (options.Port) session.GetTable().State.TablePort = *options.Port;
    session.SetAutoPlayOption(options.AutoPlay);
    session.SetQuitAtEnd(options.AutoPlay);
    session.SetStartWhen(options.StartWhen);
    if (options.Host && lobby) {
        HostOnceWelcomed(session, *lobby);
    } else if (options.Host) {
        session.HostTable();
    }
    if (!options.Connect.empty()) session.Join(options.Connect);
    const bool solo = options.AutoPlay && !options.Host && options.Connect.empty();
    if (solo && !resumed) session.StartGame();
}

}  // namespace

int main(int argc, char* argv[]) {
    if (!DisplayAvailable()) return RunWithoutDisplay(argc, argv);
    QApplication app(argc, argv);
    NameTheProgram();
    QGuiApplication::setDesktopFileName(QStringLiteral("org.trumbello.Trumbello"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/org.trumbello.Trumbello.svg")));
    QStringList notices;
    const std::unique_ptr<trumbello::SettingsStore> store = OpenSettings(notices);
    trumbello::SettingsStore& settings = *store;
    SpeakChosenLanguage(app, settings);
    const trumbello::LaunchRequest request = trumbello::ParseLaunchOptions(app.arguments());
    if (Answered(request)) return request.Failed ? kBadArguments : 0;
    const trumbello::LaunchOptions& options = *request.Options;

    trumbello::StartUpWindow startUp;
    startUp.show();
    QApplication::processEvents();

    const std::string portProblem = trumbello::TablePortProblem(settings);
    if (!portProblem.empty()) notices << trumbello::ShownText(portProblem);
    trumbello::NewsWindow news(NewsAddress(settings));
    const trumbello::DeckInUse deck = trumbello::SystemDeckFor(trumbello::StoredCardDeck(settings));
    if (!deck.Message.isEmpty()) notices << deck.Message;
    trumbello::CardPictures pictures(deck.Deck.File);
    trumbello::SoundPlayer sounds;
    trumbello::FormMain window(pictures, sounds);
    trumbello::DialogPrompts dialogs(&window, settings);
    dialogs.SetHelp([&window](int topic) { window.ShowHelp(topic); });
    trumbello::RunPrompts prompts(dialogs, settings, options.Rules, options.AutoPlay);
    trumbello::TableSession session(window, prompts, settings, trumbello::Random::ClockSeed());
    if (options.StartWhen > 0) prompts.AnswerByJoinOrder(session.GetTable().State);
    session.SetSpeedOfRun(options.Speed);
    // A game played by itself shows each hand's score line as the hand ends.
    if (options.AutoPlay) {
        QObject::connect(&session, &trumbello::TableSession::handScored, &app, &PrintHistory);
    }
    session.ApplyPreferences(trumbello::ReadPreferences(settings));
    session.AllowPortMapping(
        !options.NoPortMapping,
        trumbello::LeaseOf(settings.Read("Grovane", "Internet", "PortMappingLease")));
    QObject::connect(&window, &trumbello::FormMain::newsRequested, &news,
                     &trumbello::NewsWindow::ShowAnew);
    QObject::connect(&session, &trumbello::TableSession::quitRequested, &app,
                     [&session](int exitCode) {
                         PrintResult(session.Result());
                         QApplication::exit(exitCode);
                     });
    const trumbello::EndSignals endSignals;
    QObject::connect(&endSignals, &trumbello::EndSignals::requested, &session,
                     [&session] { session.Quit(); });
    // The table is in view before anything it does not need is done: the news
    // page, the card deck (read on a worker thread), the lobby window, the question.
    window.KeepPlaceIn(settings);
    window.show();
    if (trumbello::AwaitFirstPaint(window, kFirstPaintLimit)) trumbello::PrintStartMark();
    startUp.close();
    if (!options.AutoPlay) news.Fetch();
    pictures.Preload();
    std::unique_ptr<trumbello::StandardInputLines> typed;
    if (options.ChatFromInput) {
        typed = std::make_unique<trumbello::StandardInputLines>(trumbello::ChatEntry::kMaxLength);
        QObject::connect(typed.get(), &trumbello::StandardInputLines::lineRead, &session,
                         &trumbello::TableSession::EnterChatLine);
    }
    trumbello::LobbyWindow lobby(LobbySettingsOfRun(settings, options),
                                 TableForLobby(session, window), trumbello::SteadyClock(),
                                 settings);
    ConnectLobby(lobby, session, window);
    AskForNickname(options, settings, session, window);
    session.KeepGamesIn(trumbello::SavedGamePath());
    const bool resumed = OfferResume(session, options, prompts, notices);
    const bool enterLobby = !resumed && AskForLobby(options, dialogs);
    // Whether the deck is there is known once it is read, after the question.
    if (!pictures.Available()) notices << pictures.MissingMessage();
    TellStartUpProblems(notices, window);
    if (!options.AutoPlay) news.show();
    QTimer::singleShot(0, &session, [&session, &options, &lobby, enterLobby, resumed] {
        Begin(session, options, enterLobby ? &lobby.Client() : nullptr, resumed);
        if (enterLobby) lobby.Enter();
    });
    return QApplication::exec();
}
