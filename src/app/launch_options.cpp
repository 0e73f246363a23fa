/*
 * Turns the program's arguments into launch options, or into a text to print instead. Parsing runs
 * in stages: the parser's own syntax check, the positional link, help and version, and then the
 * checks of the single options and of their combinations. The first problem found ends the work,
 * and its message is returned without any options. Within the checks an empty string means
 * success, and values are written into the options as they pass.
 */
#include "app/launch_options.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include "engine/house_rule_fields.h"
#include "net/host_address.h"
#include "settings/player_preferences.h"
#include "ui/qt_text.h"

namespace trumbello {
namespace {

// The upper bound of --start-when; the error text there repeats the number and has to change with
// it.
constexpr int kMostJoiners = 19;

// The context of the help's and the errors' translations.
struct CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// One object serves both to register the options and to look up their values, so the names stand
// in one place. The texts are translated while it is built, so a translation installed later does
// not reach them.
struct Options {
    QCommandLineOption host{"host", CommandLine::tr("Open host mode at start.")};
    QCommandLineOption connect{
        "connect", CommandLine::tr("Join the table at ADDRESS[:PORT] at start."), "ADDRESS[:PORT]"};
    QCommandLineOption nickname{"nickname", CommandLine::tr("Play as NAME in this run."), "NAME"};
    QCommandLineOption port{"port", CommandLine::tr("The table port of this run (1..65535)."), "N"};
    QCommandLineOption rule{
        "rule",
        CommandLine::tr("A house rule of the games this run hosts, as trumbello-sim "
                        "names it (repeatable)."),
        "Name=Value"};
    QCommandLineOption autoPlay{
        "auto-play", CommandLine::tr("The computer plays the local seat, house rules are taken as "
                                     "confirmed, notices close by themselves, and the program ends "
                                     "when the game is over.")};
    QCommandLineOption startWhen{
        "start-when", CommandLine::tr("With --host: start the game once N people have joined."),
        "N"};
    QCommandLineOption chatInput{
        "chat-input",
        CommandLine::tr("Type each line of the standard input into the table's chat "
                        "entry, as if entered there (commands such as /HIDE included).")};
    QCommandLineOption lobby{
        "lobby",
        CommandLine::tr("Open the lobby at start, on the IRC server at SERVER[:PORT] "
                        "(port 6667 when none is given), or over TLS at "
                        "ircs://SERVER[:PORT] (port 6697 when none is given)."),
        "SERVER[:PORT]"};
    QCommandLineOption noPortMapping{
        "no-port-mapping", CommandLine::tr("Do not ask the router to forward the table port (UPnP, "
                                           "NAT-PMP) in this run.")};
    QCommandLineOption speed{
        "speed",
        CommandLine::tr("The game speed of this run: Slow, Normal, Fast or Instant "
                        "(Fast with --auto-play unless given)."),
        "NAME"};
};

// Reads a whole number within the two bounds, both included. With 1 to 65535, "65535" passes,
// while "0", "70000" and "12x" give no value.
std::optional<int> Number(const QString& text, int lowest, int highest) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < lowest || value > highest) return std::nullopt;
    return value;
}

// Relies on AutoPlay having been filled in already. With neither --speed nor --auto-play the speed
// stays empty, so the run sets none of its own; a speed that is given wins over the Fast of
// --auto-play.
QString CheckSpeed(const QCommandLineParser& parser, const Options& o, LaunchOptions& options) {
    if (!parser.isSet(o.speed)) {
        if (options.AutoPlay) options.Speed = GameSpeed::Fast;
        return {};
    }
    options.Speed = GameSpeedNamed(parser.value(o.speed).toStdString());
    return options.Speed ? QString()
                         : CommandLine::tr("--speed wants Slow, Normal, Fast or Instant");
}

// Fills `options` and returns the first error, or an empty string when all is well. After an error
// `options` may be half filled, and the caller drops it.
QString Check(const QCommandLineParser& parser, const Options& o, LaunchOptions& options) {
    options.Host = parser.isSet(o.host);
    options.AutoPlay = parser.isSet(o.autoPlay);
    options.ChatFromInput = parser.isSet(o.chatInput);
    options.NoPortMapping = parser.isSet(o.noPortMapping);
    if (parser.isSet(o.connect)) {
        options.Connect = parser.value(o.connect).toStdString();
        if (!ParseHostAddress(options.Connect, 1))
            return CommandLine::tr("--connect wants ADDRESS[:PORT]");
    }
    if (!parser.positionalArguments().isEmpty()) {
        if (!options.Connect.empty())
            return CommandLine::tr("an invitation and --connect exclude each other");
        // The dereference holds because ParseLaunchOptions has already refused a link that gives
        // no address, and more than one link.
        options.Connect = *InvitationAddress(parser.positionalArguments().first().toStdString());
    }
    // Tested after the link has been stored in Connect, so --host together with an invitation is
    // refused here too.
    if (options.Host && !options.Connect.empty())
        return CommandLine::tr("--host and --connect exclude each other");
    if (parser.isSet(o.nickname))
        options.Nickname = NicknameInUse(parser.value(o.nickname).toStdString());
    if (parser.isSet(o.port)) {
        options.Port = Number(parser.value(o.port), 1, 65535);
        if (!options.Port) return CommandLine::tr("--port wants a port number from 1 to 65535");
    }
    // A scratch set of rules: each assignment is applied to it only to find errors, in the order
    // given and on top of the earlier ones. What is kept is the text, to be applied again later.
    HouseRules rules;
    for (const QString& assignment : parser.values(o.rule)) {
        const std::string error = ApplyHouseRule(assignment.toStdString(), rules);
        if (!error.empty()) return ShownText(error);
        options.Rules.push_back(assignment.toStdString());
    }
    if (parser.isSet(o.startWhen)) {
        if (!options.Host) return CommandLine::tr("--start-when needs --host");
        // Zero is refused, because a StartWhen of 0 stands for the option not being given.
        const auto people = Number(parser.value(o.startWhen), 1, kMostJoiners);
        if (!people) return CommandLine::tr("--start-when wants a number of people from 1 to 19");
        options.StartWhen = *people;
    }
    if (parser.isSet(o.lobby)) {
        options.Lobby = ParseLobbyServer(parser.value(o.lobby).toStdString(), kPlainLobbyPort);
        if (!options.Lobby)
            return CommandLine::tr("--lobby wants SERVER[:PORT] or ircs://SERVER[:PORT]");
    }
    // Comes last and needs the AutoPlay value set at the top.
    return CheckSpeed(parser, o, options);
}

}  // namespace

LaunchRequest ParseLaunchOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        CommandLine::tr("Four-handed Spades: play, host a table or join one."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const Options o;
    parser.addOptions({o.host, o.connect, o.nickname, o.port, o.rule, o.autoPlay, o.startWhen,
                       o.chatInput, o.lobby, o.noPortMapping, o.speed});
    parser.addPositionalArgument(
        "LINK", CommandLine::tr("A trumbello://ADDRESS:PORT invitation: join that table."),
        "[LINK]");
    // parse() only reports errors, where process() would print them and end the program itself;
    // here the caller does the printing and picks the exit code.
    if (!parser.parse(arguments)) return {std::nullopt, parser.errorText(), true};
    const QStringList links = parser.positionalArguments();
    // Checked before help and version, so a wrong link is an error even beside --help. Of two
    // links the last is the one named, since a single one would have been allowed.
    if (links.size() > 1 ||
        (links.size() == 1 && !InvitationAddress(links.first().toStdString()))) {
        return {std::nullopt, CommandLine::tr("unexpected argument '%1'").arg(links.last()), true};
    }
    // Answered before the option values are checked, so "--help --port 0" prints the help and does
    // not fail over the port.
    if (parser.isSet(help)) return {std::nullopt, parser.helpText(), false};
    if (parser.isSet(version)) {
        return {std::nullopt,
                QCoreApplication::applicationName() + " " + QCoreApplication::applicationVersion() +
                    "\n",
                false};
    }
    LaunchOptions options;
    const QString error = Check(parser, o, options);
    if (!error.isEmpty()) return {std::nullopt, error, true};
    return {options, {}, false};
}

}  // namespace trumbello
