/*
 * Runs the shared settings store contract on IniSettingsStore, then adds tests that depend on the
 * file behind it. Values are either written through a store and read back by path with
 * ReadInNextRun, or put on disk as raw bytes with WriteFile before a store opens them. A value
 * that is absent, damaged or too long has to read as an empty string, and a damaged file must
 * still accept new values.
 */
#include "settings/qt/ini_settings_store.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <ostream>
#include <string>

#include "qt/next_run.h"
#include "settings/settings_store_contract.h"

namespace trumbello {
namespace {

// The folder is a member, so it lasts as long as the maker and is deleted with it. Stores from the
// same maker open the same file, so a later one can find what an earlier one wrote.
struct IniStoreMaker {
    QTemporaryDir dir;
    std::unique_ptr<SettingsStore> Make() {
        return std::make_unique<IniSettingsStore>(dir.filePath("trumbello.ini"));
    }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Ini, SettingsStoreContract, testing::Types<IniStoreMaker>);

using testing_support::ReadInNextRun;

class IniSettingsStoreTest : public testing::Test {
  protected:
    // Replaces the whole file. The QFile closes on return, which flushes the bytes before a test
    // opens its store. A failed ASSERT here leaves only this helper, not the calling test.
    void WriteFile(const QByteArray& content) const {
        QFile file(path_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(content), content.size());
    }

    QTemporaryDir dir_;
    // Built from dir_, so it must stay declared after it. Only the name is made here: no file
    // exists until a test or a store creates one.
    QString path_ = dir_.filePath("trumbello.ini");
};

TEST_F(IniSettingsStoreTest, NextRunReadsEveryValueExactly) {
    IniSettingsStore store(path_);
    const auto& values = AwkwardValues();
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The index is the key, so value 0 is stored under "0". The names are written in capitals
        // and read back below in another case, which must reach the same entry.
        store.Write("GROVANE", "PREFERENCES", std::to_string(i), values[i]);
    }
    // The store stays open: each write must already be in the file.
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(ReadInNextRun(path_, "grovane", "Preferences", QString::number(i)), values[i])
            << "value " << i;
    }
    // This key was not written, so it must come back empty and not pick up a neighbour's value.
    EXPECT_EQ(ReadInNextRun(path_, "grovane", "Preferences", "FLAG"), "");
}

TEST_F(IniSettingsStoreTest, NextRunSeesTheLatestWrite) {
    IniSettingsStore store(path_);
    store.Write("Grovane", "Options", "LastIp", "10.0.0.1");
    // The same entry in another case: it has to replace the first address, not sit beside it as a
    // second key.
    store.Write("grovane", "options", "lastip", "192.168.1.7");
    EXPECT_EQ(ReadInNextRun(path_, "GROVANE", "OPTIONS", "LASTIP"), "192.168.1.7");
}

TEST_F(IniSettingsStoreTest, CreatesMissingFolders) {
    const QString nested = dir_.filePath("config/trumbello/trumbello.ini");
    IniSettingsStore(nested).Write("Grovane", "Internet", "NickName", "bob");
    EXPECT_EQ(ReadInNextRun(nested, "Grovane", "Internet", "NickName"), "bob");
}

TEST_F(IniSettingsStoreTest, DefaultFileIsUnderTheUsersConfigFolder) {
    // A null array means the variable was unset, while an empty one means it was set to nothing.
    // The restore below needs that difference.
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", dir_.path().toLocal8Bit());
    const QString path = IniSettingsStore::DefaultPath();
    // Must run before the variable is restored, because the default store finds its folder through
    // it. The checks further down use the saved path and no longer depend on the environment.
    IniSettingsStore().Write("Grovane", "Options", "Sound", "1");
    if (saved.isNull()) {
        qunsetenv("XDG_CONFIG_HOME");
    } else {
        qputenv("XDG_CONFIG_HOME", saved);
    }
    EXPECT_EQ(path, dir_.filePath("trumbello/trumbello.ini"));
    EXPECT_EQ(ReadInNextRun(path, "Grovane", "Options", "Sound"), "1");
}

TEST_F(IniSettingsStoreTest, FolderInPlaceOfTheFileReadsEmpty) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir("trumbello.ini"));
    IniSettingsStore store(path_);
    EXPECT_EQ(store.Read("Grovane", "Options", "Sound"), "");
    // A folder cannot be opened as a file, so this write has nowhere to go. It must return
    // normally and leave the entry empty.
    store.Write("Grovane", "Options", "Sound", "1");
    EXPECT_EQ(ReadInNextRun(path_, "Grovane", "Options", "Sound"), "");
}

TEST_F(IniSettingsStoreTest, CutFileKeepsTheValuesBeforeTheCut) {
    // Each doubled backslash is one in the file, where it separates section from key:
    // options\verify=1 under [grovane] is Grovane, Options, Verify. The last line stops inside its
    // key and has no equals sign.
    WriteFile("[grovane]\noptions\\verify=1\noptions\\animation=2\noptions\\sou");
    const IniSettingsStore store(path_);
    EXPECT_EQ(store.Read("Grovane", "Options", "Verify"), "1");
    EXPECT_EQ(store.Read("Grovane", "Options", "Animation"), "2");
    EXPECT_EQ(store.Read("Grovane", "Options", "Sound"), "");
}

TEST_F(IniSettingsStoreTest, ValueOverTheLimitReadsEmpty) {
    // The limit is inclusive: exactly kMostValueBytes characters are returned whole, and one more
    // x makes the value read empty, not shortened.
    const std::string longest(IniSettingsStore::kMostValueBytes, 'x');
    WriteFile("[grovane]\noptions\\longest=" + QByteArray::fromStdString(longest) +
              "\noptions\\over=" + QByteArray::fromStdString(longest) + "x\n");
    const IniSettingsStore store(path_);
    EXPECT_EQ(store.Read("Grovane", "Options", "Longest"), longest);
    EXPECT_EQ(store.Read("Grovane", "Options", "Over"), "");
}

struct DamagedFile {
    const char* name;
    QByteArray content;
};

// GoogleTest finds this by argument type and prints the case name in its messages instead of the
// raw bytes.
void PrintTo(const DamagedFile& file, std::ostream* out) {
    *out << file.name;
}

class DamagedSettingsFile : public IniSettingsStoreTest,
                            public testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedSettingsFile, ReadsEmptyAndTakesNewValues) {
    WriteFile(GetParam().content);
    IniSettingsStore store(path_);
    EXPECT_EQ(store.Read("Grovane", "Options", "Sound"), "");
    store.Write("Grovane", "Options", "Verify", "1");
    EXPECT_EQ(ReadInNextRun(path_, "Grovane", "Options", "Verify"), "1");
}

// The binary case passes its length, 13, because it holds zero bytes that would otherwise end the
// string. The last three are complete lines, but QSettings takes them as something other than
// plain text: an unquoted comma, for one, makes "1, 0" a list.
INSTANTIATE_TEST_SUITE_P(
    Contents, DamagedSettingsFile,
    testing::Values(DamagedFile{"Empty", ""},
                    DamagedFile{"Binary", QByteArray("\x00\xff\xfe[\x01=\x80\n\x00]]=\xc3", 13)},
                    DamagedFile{"CutInGroupName", "[grov"},
                    DamagedFile{"CutInKey", "[grovane]\noptions\\sou"},
                    DamagedFile{"CutAfterEquals", "[grovane]\noptions\\sound="},
                    DamagedFile{"CutInQuotedValue", "[grovane]\noptions\\tablecolor=\"Green Gr"},
                    DamagedFile{"ListNotText", "[grovane]\noptions\\sound=1, 0"},
                    DamagedFile{"RectangleNotText", "[grovane]\noptions\\sound=@Rect(1 2 3 4)"},
                    DamagedFile{"UnknownVariantType",
                                "[grovane]\noptions\\sound=@Variant(\\0\\0\\x3\\xe8\\0)"}),
    [](const testing::TestParamInfo<DamagedFile>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace trumbello
