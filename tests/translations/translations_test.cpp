// The translations keep up with the sources: lupdate, run on a copy of each
// .ts file over every source, finds no text without a finished translation
// and none that has vanished from the sources, and each translation keeps
// its source's place markers (%1, %2 ...) and its keyboard accelerator.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <string>
#include <vector>

namespace {

struct Entry {
    QString Context;
    QString Source;
    QString Translation;
    QString Type;  // empty for a finished translation
};

std::vector<Entry> ReadEntries(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<Entry> entries;
    QString context;
    while (xml.readNext() != QXmlStreamReader::EndDocument && !xml.hasError()) {
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("name")) context = xml.readElementText();
        if (xml.name() == QLatin1String("message")) entries.push_back({context, {}, {}, {}});
        if (xml.name() == QLatin1String("source")) entries.back().Source = xml.readElementText();
        if (xml.name() == QLatin1String("translation")) {
            entries.back().Type = xml.attributes().value(QLatin1String("type")).toString();
            entries.back().Translation =
                xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return entries;
}

// A copy of the language's .ts file as lupdate leaves it after reading the sources.
QString UpdatedCopy(const QTemporaryDir& folder, const QString& language) {
    const QString original = QStringLiteral(TRUMBELLO_TS_FOLDER "/trumbello_%1.ts").arg(language);
    const QString copy = folder.filePath(QFileInfo(original).fileName());
    EXPECT_TRUE(QFile::copy(original, copy)) << original.toStdString();
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    QProcess lupdate;
    QStringList arguments = QStringLiteral(TRUMBELLO_LUPDATE_OPTIONS).split(QLatin1Char('|'));
    arguments << QStringLiteral("-silent") << QStringLiteral("@" TRUMBELLO_SOURCE_LIST)
              << QStringLiteral("-ts") << copy;
    lupdate.start(QStringLiteral(TRUMBELLO_LUPDATE), arguments);
    EXPECT_TRUE(lupdate.waitForFinished(50000));
    EXPECT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    return copy;
}

std::string Named(const Entry& entry) {
    return (entry.Context + QStringLiteral(": \"") + entry.Source + QStringLiteral("\""))
        .toStdString();
}

QStringList Markers(const QString& text) {
    static const QRegularExpression marker(QStringLiteral("%\\d"));
    QStringList found;
    for (const QRegularExpressionMatch& match : marker.globalMatch(text)) found << match.captured();
    found.sort();
    return found;
}

// "&&" is a plain ampersand; a single "&" marks the accelerator.
bool HasAccelerator(QString text) {
    text.remove(QStringLiteral("&&"));
    return text.contains(QLatin1Char('&'));
}

class Translations : public ::testing::TestWithParam<const char*> {};

TEST_P(Translations, EverySourceTextHasAFinishedTranslationThatKeepsItsMarkers) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::vector<Entry> entries = ReadEntries(UpdatedCopy(folder, QLatin1String(GetParam())));
    for (const Entry& entry : entries) {
        EXPECT_TRUE(entry.Type.isEmpty())
            << Named(entry) << " is " << entry.Type.toStdString()
            << " (build the update_translations target and translate it)";
        EXPECT_FALSE(entry.Translation.isEmpty()) << Named(entry) << " has no translation";
        EXPECT_EQ(Markers(entry.Translation), Markers(entry.Source)) << Named(entry);
        EXPECT_EQ(HasAccelerator(entry.Translation), HasAccelerator(entry.Source)) << Named(entry);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, Translations, ::testing::Values("de", "fr"));

}  // namespace
