// The program started on a settings file that is cut off, empty, binary or
// huge: it opens its table with the default settings, says once on the
// standard error what was wrong and where the file was kept, and the file's
// bytes are all still there.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <ostream>
#include <string>

#include "program_copy.h"
#include "settings/qt/settings_file_check.h"

namespace trumbello {
namespace {

using testing_support::ReservedPort;
using testing_support::WaitedForListening;

// One settings file to start the program on. The name ends up in the test's name and in its
// failure messages; the content is written to disk byte for byte.
struct FileCase {
    const char* name;
    QByteArray content;
};

// GoogleTest finds this by its name and prints the short name; without it a failure would dump the
// raw bytes of the struct.
void PrintTo(const FileCase& file, std::ostream* out) {
    *out << file.name;
}

// The value alone is kMaxSettingsFileBytes long, so the section line and the key push the whole
// file past that size.
QByteArray Huge() {
    return QByteArray("[grovane]\noptions%2Fnickname=") + QByteArray(kMaxSettingsFileBytes, 'x') +
           "\n";
}

// "Binary" gives its length, 16, because the text holds zero bytes: read as a plain C string it
// would end after the first 8.
const FileCase kFiles[] = {
    {"CutOff", "[grovane]\noptions%2Fanimation=3\n[grov"},
    {"Empty", ""},
    {"Binary", QByteArray("\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR", 16)},
    {"Huge", Huge()},
};

struct DamagedSettingsAtStart : testing::TestWithParam<FileCase> {};

TEST_P(DamagedSettingsAtStart, TheProgramStartsWithTheDefaultsAndTellsTheUserOnce) {
    const QByteArray& content = GetParam().content;
    const QTemporaryDir home;
    const QString path = home.filePath("trumbello/trumbello.ini");
    ASSERT_TRUE(QDir(home.path()).mkpath("trumbello"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(content), content.size());
    // Closing writes out what is still buffered, so the program finds the full content when it
    // starts.
    file.close();

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Both variables point into the temporary directory, so the run neither reads nor changes the
    // settings of the person running the tests.
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(home.path());
    const ReservedPort reserved;
    const int port = reserved.Number();
    program.start(TRUMBELLO_PROGRAM,
                  {"--host", "--port", QString::number(port), "--nickname", "host"});
    // Not an ASSERT: the program must still be killed below, and its error output is most useful
    // when the table did not open.
    EXPECT_TRUE(WaitedForListening(port)) << "the table did not open";
    program.kill();
    // Once the process has ended, its standard error is complete and the notice can be counted.
    program.waitForFinished();

    const QString errors = QString::fromUtf8(program.readAllStandardError());
    // The text stops at the bracket because the reason that follows it may differ from case to
    // case.
    const QString notice = "trumbello: The settings file " + path + " could not be read (";
    EXPECT_EQ(errors.count(notice), 1) << errors.toStdString();
    EXPECT_TRUE(errors.contains("so the default settings are used. The file was kept as " + path +
                                ".bad.\n"))
        << errors.toStdString();
    QFile kept(path + ".bad");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // For "Empty" this compares two empty arrays, so there it is the successful open above that
    // proves the file was kept.
    EXPECT_EQ(kept.readAll(), content);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedSettingsAtStart, testing::ValuesIn(kFiles),
                         [](const testing::TestParamInfo<FileCase>& file) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // each name must be different.
                             return std::string(file.param.name);
                         });

}  // namespace
}  // namespace trumbello
