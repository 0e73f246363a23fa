/*
 * Holds the real source tree to its declared layers, then tries the checker itself on a small tree
 * written to a temporary directory. The small tree has both allowed and forbidden includes, so the
 * tests show what is reported as well as what is let through.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "layers/include_rules.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

TEST(Layering, EveryIncludeOfTheSourceTreeIsOneItsLayerMayUse) {
    std::ifstream declared{TRUMBELLO_LAYERS_FILE};
    ASSERT_TRUE(declared) << TRUMBELLO_LAYERS_FILE;
    const LayerMap layers = LayerMap::Read(declared);
    // Shows that the layers were read, and guards the dereference on the next line.
    ASSERT_NE(layers.LayerOf("engine/cards.h"), nullptr);
    EXPECT_FALSE(layers.LayerOf("engine/cards.h")->Qt);
    EXPECT_THAT(LayerViolations(TRUMBELLO_SOURCE_DIR "/src", layers), IsEmpty());
}

// A small tree with a use up, a use sideways, a Qt header in a core layer and
// a file outside every layer, beside includes that are allowed.
class SmallTree : public ::testing::Test {
  protected:
    void SetUp() override {
        // Process ids are reused, so an earlier run that broke off may have left files here.
        std::filesystem::remove_all(root_);
        Write("wire/codec.h", "#include <string>\n");
        Write("engine/rules.cpp", "#include \"engine/rules.h\"\n#include \"wire/codec.h\"\n");
        Write("engine/up.cpp", "#include \"net/host.h\"\n");
        // The odd spacing checks that blanks around the # are accepted.
        Write("engine/qt.h", "  #  include <QString>\n");
        Write("net/host.cpp", "#include \"wire/codec.h\"\n#include \"lobby/listing.h\"\n");
        Write("net/qt/socket.cpp", "#include <QTcpSocket>\n#include \"net/host.h\"\n");
        Write("stray/file.cpp", "");
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    void Write(const std::string& file, const std::string& text) {
        std::filesystem::create_directories((root_ / file).parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the checker reads it.
        std::ofstream{root_ / file} << text;
    }

    static LayerMap Layers() {
        // Target names differ from their folders, as "e" for engine, so uses have to be resolved
        // from one to the other.
        std::istringstream lines{
            "w wire\ne engine w\nn net e\nl lobby e\nnq net/qt n Qt6::Network\n"};
        return LayerMap::Read(lines);
    }

    // The process id keeps test processes running side by side out of each other's tree.
    const std::filesystem::path root_ =
        std::filesystem::temp_directory_path() / ("layering-" + std::to_string(::getpid()));
};

TEST_F(SmallTree, UsesAreFollowedThroughTheLayersUsed) {
    const LayerMap layers = Layers();
    const Layer* socket = layers.LayerOf("net/qt/socket.cpp");
    ASSERT_NE(socket, nullptr);
    EXPECT_EQ(socket->Folder, "net/qt");
    EXPECT_TRUE(socket->Qt);
    // The line for "nq" names only "n"; engine comes in through net, and wire through engine. The
    // set is sorted, so the order is fixed.
    EXPECT_THAT(socket->Uses, ElementsAre("engine", "net", "wire"));
    EXPECT_EQ(layers.LayerOf("network/x.h"), nullptr);
}

TEST_F(SmallTree, ForbiddenIncludesAndStrayFilesAreNamed) {
    // A directory walk has no set order, hence the unordered match. The include of wire/codec.h in
    // net/host.cpp is absent because net reaches wire through engine.
    EXPECT_THAT(LayerViolations(root_, Layers()),
                UnorderedElementsAre(
                    "engine/up.cpp: includes net/host.h of net, which engine may not use",
                    "engine/qt.h: Qt header <QString> in a layer without Qt",
                    "net/host.cpp: includes lobby/listing.h of lobby, which net may not use",
                    "stray/file.cpp: belongs to no layer"));
}

}  // namespace
