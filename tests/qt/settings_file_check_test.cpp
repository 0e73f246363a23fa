/*
 * Checks that a settings file is examined before use and, if damaged, moved to a backup name with
 * a notice for the user. A table of file contents feeds one parameterized test, while separate
 * tests cover a missing file, backup names already taken and a move that is impossible. Each test
 * works in its own temporary directory, writing files there, calling SetDamagedSettingsAside and
 * reading back what is left.
 */
#include "settings/qt/settings_file_check.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <ostream>
#include <string>

#include "settings/qt/ini_settings_store.h"

namespace trumbello {
namespace {

// Every line is well formed, so size alone makes this file damaged. The loop stops at the first
// size above the limit, not at it.
QByteArray Huge() {
    QByteArray bytes = "[grovane]\n";
    while (bytes.size() <= kMaxSettingsFileBytes) bytes += "options%2Fnickname=Ann\n";
    return bytes;
}

struct FileCase {
    const char* name;
    QByteArray content;
    bool damaged;
};

// GoogleTest finds this by argument type and prints the short name; without it a failure would
// dump the raw bytes of the case.
void PrintTo(const FileCase& file, std::ostream* out) {
    *out << file.name;
}

// A missing last line end is accepted when the entry is complete, but a section without its
// bracket or a key without "=" counts as cut off. The binary case states its length of 9 because
// it contains zero bytes, at which a plain string would end.
const FileCase kFiles[] = {
    {"Written", "[grovane]\noptions%2Fnickname=Ann\n", false},
    {"HandEdited", "; mine\r\n[grovane]\r\n\r\n  options%2Fnickname = Ann Lee\r\n", false},
    {"NoLastLineEnd", "[grovane]\noptions%2Fnickname=Ann", false},
    {"Accented", "[grovane]\noptions%2Fnickname=Ren\xc3\xa9\n", false},
    {"Empty", "", true},
    {"CutInASection", "[grovane]\noptions%2Fnickname=Ann\n[grov", true},
    {"CutInAKey", "[grovane]\noptions%2Fnickname=Ann\noptions%2Fanim", true},
    {"Binary",
     QByteArray("\x7f"
                "ELF\x02\x01\x01\x00\x00",
                9),
     true},
    {"NotUtf8", "[grovane]\noptions%2Fnickname=\xff\xfe\n", true},
    {"Huge", Huge(), true},
};

struct SettingsFileCheck : testing::TestWithParam<FileCase> {
    // A failed ASSERT here leaves only this function, not the calling test.
    void Write(const QString& name, const QByteArray& content) const {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(content), content.size());
    }
    QByteArray Content(const QString& name) const {
        QFile file(dir.filePath(name));
        // The marker tells a file that cannot be opened from an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }

    QTemporaryDir dir;
    // Built from the directory, which must therefore be declared before it.
    QString path = dir.filePath("trumbello.ini");
};

TEST_P(SettingsFileCheck, ADamagedFileIsKeptAsideAndTheUserToldWhy) {
    const FileCase& file = GetParam();
    Write("trumbello.ini", file.content);
    const DamagedSettings damaged = SetDamagedSettingsAside(path);
    EXPECT_FALSE(damaged.KeepOff);
    if (!file.damaged) {
        EXPECT_TRUE(damaged.Notice.isEmpty()) << damaged.Notice.toStdString();
        EXPECT_EQ(Content("trumbello.ini"), file.content);
        return;
    }
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(Content("trumbello.ini.bad"), file.content);
    EXPECT_TRUE(damaged.Notice.startsWith("The settings file " + path + " could not be read ("))
        << damaged.Notice.toStdString();
    EXPECT_TRUE(damaged.Notice.endsWith("so the default settings are used. The file was kept as " +
                                        path + ".bad."))
        << damaged.Notice.toStdString();
    // The program's next settings go into a new file.
    IniSettingsStore(path).Write("Grovane", "Options", "Nickname", "Bea");
    // Reads through a second store object, so the value has to come from what the first one wrote.
    EXPECT_EQ(IniSettingsStore(path).Read("Grovane", "Options", "Nickname"), "Bea");
    EXPECT_EQ(Content("trumbello.ini.bad"), file.content);
}

INSTANTIATE_TEST_SUITE_P(Files, SettingsFileCheck, testing::ValuesIn(kFiles),
                         [](const testing::TestParamInfo<FileCase>& file) {
                             return std::string(file.param.name);
                         });

// TEST_F can use the parameterized fixture as long as the test does not call GetParam.
TEST_F(SettingsFileCheck, NoFileIsNoProblem) {
    EXPECT_TRUE(SetDamagedSettingsAside(path).Notice.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

// The second copy is numbered 2, not 1. With .bad and .bad-2 taken, the third file becomes .bad-3
// and the notice names it.
TEST_F(SettingsFileCheck, AnEarlierDamagedCopyIsNotWrittenOver) {
    Write("trumbello.ini.bad", "first");
    Write("trumbello.ini.bad-2", "second");
    Write("trumbello.ini", "third");
    EXPECT_TRUE(SetDamagedSettingsAside(path).Notice.endsWith(" kept as " + path + ".bad-3."));
    EXPECT_EQ(Content("trumbello.ini.bad"), "first");
    EXPECT_EQ(Content("trumbello.ini.bad-2"), "second");
    EXPECT_EQ(Content("trumbello.ini.bad-3"), "third");
}

TEST_F(SettingsFileCheck, AFileThatCannotBeMovedAsideIsLeftAloneAndNothingIsSavedOverIt) {
    Write("trumbello.ini", "[grov");
    // Takes all the names from .bad and .bad-2 up to .bad-100, which leaves no backup name to move
    // to. KeepOff then has to be set, and the damaged file must keep its content.
    for (int copy = 1; copy <= 100; ++copy) {
        Write(copy == 1 ? "trumbello.ini.bad" : QString("trumbello.ini.bad-%1").arg(copy), "old");
    }
    const DamagedSettings damaged = SetDamagedSettingsAside(path);
    EXPECT_TRUE(damaged.KeepOff);
    EXPECT_TRUE(
        damaged.Notice.endsWith("It could not be moved aside, so no setting is saved "
                                "until it is mended or removed."));
    EXPECT_EQ(Content("trumbello.ini"), "[grov");
}

}  // namespace
}  // namespace trumbello
