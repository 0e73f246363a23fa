// The table port of Options at the table: a port this run chose (--port,
// "/PORTCHANGE") stays in force and is never stored while the Options dialog
// comes and goes; a port changed there is stored and used from then on.

#include <gtest/gtest.h>

#include <QLabel>
#include <QSpinBox>

#include "qt/modal_answer.h"
#include "qt/solo_table.h"
#include "settings/player_preferences.h"
#include "settings/qt/options_dialog.h"

namespace trumbello {
namespace {

using testing_support::ModalAnswer;

struct TablePortOption : testing::Test, testing_support::SoloTable {
    TablePortOption() : SoloTable(5) { session.ApplyPreferences(ReadPreferences(settings)); }

    // Opens Options from the table, keeps what the port controls showed and
    // closes the dialog with `port` in the port box (0 leaves it).
    std::string CloseOptionsWith(int port) {
        ModalAnswer<SpadesOptions> answer([this, port](SpadesOptions& dialog) {
            shown = dialog.TablePort()->value();
            inUse = dialog.PortInUse()->isVisible() ? dialog.PortInUse()->text() : QString();
            if (port != 0) dialog.TablePort()->setValue(port);
            dialog.accept();
        });
        session.EditOptions();
        return answer.Failure();
    }
    std::string Stored() const { return settings.Read("Grovane", "Options", "TablePort"); }

    int shown = 0;
    QString inUse;
};

TEST_F(TablePortOption, ARunsOwnPortStaysUnstoredUntilThePlayerChangesThePort) {
    state.TablePort = 9000;  // as --port 9000 sets it

    ASSERT_EQ(CloseOptionsWith(0), "");
    EXPECT_EQ(shown, 702);
    EXPECT_EQ(inUse, "In use now: port 9000");
    EXPECT_EQ(state.TablePort, 9000);
    EXPECT_EQ(Stored(), "702");

    ASSERT_EQ(CloseOptionsWith(8123), "");
    EXPECT_EQ(state.TablePort, 8123);
    EXPECT_EQ(Stored(), "8123");

    ASSERT_EQ(CloseOptionsWith(0), "");
    EXPECT_EQ(shown, 8123);
    EXPECT_EQ(inUse, "");
}

}  // namespace
}  // namespace trumbello
