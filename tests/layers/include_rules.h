#pragma once

#include <filesystem>
#include <istream>
#include <map>
#include <set>
#include <string>
#include <vector>

// The layers of the source tree as the build declares them: each layer's
// folder (relative to src/) and the layers it may use, directly or through
// the layers it uses. A layer that uses a Qt library, itself or through
// another, may include Qt headers; the others may not.
struct Layer {
    std::string Folder;
    std::set<std::string> Uses;  // folders, the layer's own not among them
    bool Qt = false;
};

class LayerMap {
  public:
    // Reads lines "target folder used-target..." as the build writes them.
    static LayerMap Read(std::istream& lines);

    // The layer whose folder holds `path` (relative to src/), the longest
    // matching folder winning; nullptr for a path in no layer's folder.
    const Layer* LayerOf(const std::string& path) const;

  private:
    std::map<std::string, Layer> layers_;  // by folder
};

// Every #include of every source file under `src` that the layers forbid,
// and every source file outside all layers, one line each.
std::vector<std::string> LayerViolations(const std::filesystem::path& src, const LayerMap& layers);
