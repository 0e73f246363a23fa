/*
 * Checks the includes of a source tree against declared layers. LayerMap::Read turns the build's
 * target lines into one layer per folder, with its uses followed through to the end.
 * LayerViolations then walks the tree, finds each file's layer by its path and tests its include
 * lines against that layer.
 */
#include "layers/include_rules.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace {

struct Declared {
    std::string Folder;
    std::vector<std::string> Uses;  // targets
};

// Inserting a folder before descending makes into.Uses the record of what was visited, so targets
// that use each other in a circle do not recurse forever.
void AddUses(const std::map<std::string, Declared>& targets, const Declared& from, Layer& into) {
    for (const std::string& used : from.Uses) {
        // Tested before the lookup, as a Qt library need not be a declared target for its use to
        // count.
        if (used.starts_with("Qt6::")) into.Qt = true;
        const auto found = targets.find(used);
        if (found == targets.end() || into.Uses.contains(found->second.Folder)) continue;
        into.Uses.insert(found->second.Folder);
        AddUses(targets, found->second, into);
    }
}

bool Inside(const std::string& path, const std::string& folder) {
    // The added slash keeps folder "net" from claiming "network/x.h".
    return path.starts_with(folder + "/");
}

std::string Relative(const std::filesystem::path& file, const std::filesystem::path& src) {
    // Forward slashes on every platform, to match the folder names.
    return file.lexically_relative(src).generic_string();
}

void CheckIncludes(const std::string& file, std::istream& text, const Layer& layer,
                   const LayerMap& layers, std::vector<std::string>& violations) {
    static const std::regex include{R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])"};
    std::string line;
    std::smatch match;
    while (std::getline(text, line)) {
        if (!std::regex_search(line, match, include)) continue;
        const std::string header = match[2];
        if (match[1] == "<") {
            if (!layer.Qt && header.starts_with('Q'))
                violations.push_back(file + ": Qt header <" + header + "> in a layer without Qt");
            continue;
        }
        // The header is looked up as written, as a path from src/; one in no layer's folder gives
        // nullptr and passes. Comparing pointers below works because both layers come from the
        // same map.
        const Layer* target = layers.LayerOf(header);
        if (target && target != &layer && !layer.Uses.contains(target->Folder))
            violations.push_back(file + ": includes " + header + " of " + target->Folder +
                                 ", which " + layer.Folder + " may not use");
    }
}

}  // namespace

LayerMap LayerMap::Read(std::istream& lines) {
    // All lines are gathered before any use is followed, so a target may name one declared further
    // down.
    std::map<std::string, Declared> targets;
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words{line};
        std::string target;
        Declared declared;
        if (!(words >> target >> declared.Folder)) continue;
        for (std::string used; words >> used;) declared.Uses.push_back(used);
        targets[target] = declared;
    }
    LayerMap map;
    for (const auto& [target, declared] : targets) {
        // Targets that share a folder add their uses to the same layer.
        Layer& layer = map.layers_[declared.Folder];
        layer.Folder = declared.Folder;
        AddUses(targets, declared, layer);
        // A circle of uses, or two targets in one folder, can bring the layer's own folder in.
        layer.Uses.erase(layer.Folder);
    }
    return map;
}

const Layer* LayerMap::LayerOf(const std::string& path) const {
    const Layer* best = nullptr;
    // Folders may nest: "net/qt/socket.cpp" lies in both "net" and "net/qt", and the longer name
    // wins.
    for (const auto& [folder, layer] : layers_)
        if (Inside(path, folder) && (!best || folder.size() > best->Folder.size())) best = &layer;
    return best;
}

std::vector<std::string> LayerViolations(const std::filesystem::path& src, const LayerMap& layers) {
    std::vector<std::string> violations;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        const std::string file = Relative(entry.path(), src);
        const Layer* layer = layers.LayerOf(file);
        if (!layer) {
            violations.push_back(file + ": belongs to no layer");
            continue;
        }
        std::ifstream text{entry.path()};
        CheckIncludes(file, text, *layer, layers, violations);
    }
    return violations;
}
