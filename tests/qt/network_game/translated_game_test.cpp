// A German host and a French player play a whole game from the lobby of a real
// ngircd: the same checks as an English game accept it, and what travels
// between them, either way, and what they say in the lobby's room is the
// English texts every program reads, whatever the windows speak.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

#include <memory>
#include <string>
#include <vector>

#include "lobby/qt/lobby_server.h"
#include "program_copy.h"
#include "relay.h"
#include "room_watcher.h"

namespace trumbello {
namespace {

using testing_support::Copy;
using testing_support::GameOverWithItsHistory;
using testing_support::kInstantPace;
using testing_support::NetworkGame;
using testing_support::Relay;
using testing_support::RoomWatcher;
using testing_support::TestRules;

// The words of each translation that its English source lacks: a packet
// that holds one carries a translated text. Pieces are cut at the place
// markers and line ends; short ones (a number, "OK") say nothing.
QStringList TranslatedPieces(const QString& language) {
    QFile file(QStringLiteral(TRUMBELLO_TS_FOLDER "/trumbello_%1.ts").arg(language));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    static const QRegularExpression cuts(QStringLiteral("%\\d|\\n"));
    QStringList pieces;
    QString source;
    while (xml.readNext() != QXmlStreamReader::EndDocument && !xml.hasError()) {
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("source")) source = xml.readElementText();
        if (xml.name() != QLatin1String("translation")) continue;
        const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        for (const QString& piece : translation.split(cuts, Qt::SkipEmptyParts)) {
            const QString word = piece.trimmed();
            if (word.size() >= 4 && !source.contains(word)) pieces << word;
        }
    }
    return pieces;
}

// Whether `text` holds `piece` as whole words ("vers" is not in "version").
bool HoldsWords(const QString& text, const QString& piece) {
    if (!text.contains(piece)) return false;
    const QRegularExpression words("(^|\\W)" + QRegularExpression::escape(piece) + "($|\\W)");
    return text.contains(words);
}

std::vector<std::string> Fields(const GamePacket& packet) {
    std::vector<std::string> fields{packet.Command, packet.Text};
    fields.insert(fields.end(), packet.Params.begin(), packet.Params.end());
    return fields;
}

// Every field of every packet is plain ASCII and holds no translated piece.
void ExpectEnglish(const std::vector<GamePacket>& packets, const QStringList& pieces,
                   const char* way) {
    for (const GamePacket& packet : packets) {
        for (const std::string& field : Fields(packet)) {
            for (const char byte : field) {
                ASSERT_LT(static_cast<unsigned char>(byte), 0x80)
                    << way << " " << packet.Command << ": " << field;
            }
            const QString text = QString::fromStdString(field);
            for (const QString& piece : pieces) {
                ASSERT_FALSE(HoldsWords(text, piece))
                    << way << " " << packet.Command << ": \"" << field << "\" holds \""
                    << piece.toStdString() << "\"";
            }
        }
    }
}

// Every line the room heard is plain ASCII and holds no translated piece.
void ExpectEnglishRoom(const QString& lines, const QStringList& pieces) {
    for (const QString& line : lines.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        for (const QChar letter : line) ASSERT_LT(letter.unicode(), 0x80) << line.toStdString();
        for (const QString& piece : pieces) {
            ASSERT_FALSE(HoldsWords(line, piece)) << "the room heard \"" << line.toStdString()
                                                  << "\" with \"" << piece.toStdString() << "\"";
        }
    }
}

bool SomeTextHolds(const std::vector<GamePacket>& packets, const std::string& words) {
    for (const GamePacket& packet : packets) {
        if (packet.Text.find(words) != std::string::npos) return true;
    }
    return false;
}

TEST_F(NetworkGame, AGermanHostAndAFrenchPlayerSendEachOtherAndTheLobbyOnlyEnglishTexts) {
    if (!QFile::exists("/usr/sbin/ngircd")) GTEST_SKIP() << "ngircd is not installed";
    testing_support::LobbyServer server;
    ASSERT_TRUE(server.Start());
    const QString lobby = "127.0.0.1:" + QString::number(server.Port());
    const RoomWatcher room(server.Port());
    const QStringList args{"--host",       "--port", QString::number(port), "--auto-play",
                           "--start-when", "1",      "--nickname",          "hans",
                           "--lobby",      lobby};
    auto host = std::make_unique<Copy>(
        args + testing_support::RuleOptions(TestRules().Passing(1).Target(100)), kInstantPace,
        nullptr, QStringLiteral("de_DE.UTF-8"));
    ASSERT_TRUE(testing_support::WaitedForListening(port));
    Relay relay(port);
    auto player = std::make_unique<Copy>(QStringList{"--connect", relay.Address(), "--auto-play",
                                                     "--nickname", "pierre", "--lobby", lobby},
                                         kInstantPace, nullptr, QStringLiteral("fr_FR.UTF-8"));
    ASSERT_EQ(host->ExitCodeServing(), 0);
    EXPECT_EQ(player->ExitCodeServing(), 0);
    EXPECT_TRUE(GameOverWithItsHistory(host->Output()));
    EXPECT_TRUE(GameOverWithItsHistory(player->Output()));

    const QStringList pieces = TranslatedPieces("de") + TranslatedPieces("fr");
    ASSERT_GT(pieces.size(), 100);
    ASSERT_FALSE(relay.Received().empty());
    ASSERT_FALSE(relay.Sent().empty());
    ExpectEnglish(relay.Received(), pieces, "host to player");
    ExpectEnglish(relay.Sent(), pieces, "player to host");
    EXPECT_TRUE(SomeTextHolds(relay.Sent(), ") has joined the game with version "));
    ExpectEnglishRoom(room.Text(), pieces);
    EXPECT_TRUE(
        room.Text().contains(QRegularExpression("hans's Table[^\\r]*\\[(Waiting|Playing)\\]")))
        << room.Text().toStdString();
}

}  // namespace
}  // namespace trumbello
