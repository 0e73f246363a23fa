#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/house_rules.h"

namespace trumbello::sim {

enum class Policy { Computer, Random };

struct SimOptions {
    int Games = 1;
    std::optional<std::uint64_t> Seed;
    HouseRules Rules;  // the defaults with every --rule applied
    bool RandomRules = false;
    Policy BidPolicy = Policy::Computer;
    Policy PlayPolicy = Policy::Computer;
    int MaxHands = 1000;
    std::string LogPath;  // empty: no log; "-": standard output
    bool Quiet = false;
};

// The options, or the message that explains what is wrong with them.
struct ParsedOptions {
    std::optional<SimOptions> Options;
    std::string Error;
};

ParsedOptions ParseOptions(const std::vector<std::string>& arguments);

inline constexpr const char* kUsage =
    "usage: trumbello-sim [--games N] [--seed S] [--rule Name=Value]... [--random-rules]\n"
    "                     [--bid-policy computer|random] [--play-policy computer|random]\n"
    "                     [--max-hands N] [--log FILE] [--quiet]\n";

}  // namespace trumbello::sim
