#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ai/expert/computer_kind.h"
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
    SeatKinds Computers{};   // every seat classic unless --computer says otherwise
    bool Duplicate = false;  // each game a second time, every hand moved one seat on
    int ExpertPlayouts = 10000;
    SeatSearches ExpertSearch{};  // how each Expert seat weighs its cards (rollouts unless told)
    int SolverTricks = 7;         // a solving Expert solves with at most this many tricks left
    int SolverDeals = 60;         // deals it solves per card decision
    int PlayLossTricks = 0;       // cards played with at most this many tricks left are judged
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
    "                     [--max-hands N] [--log FILE] [--quiet]\n"
    "                     [--computer SEAT=classic|expert]... [--duplicate] [--expert-playouts N]\n"
    "                     [--expert-search [SEAT=]rollout|solver]... [--solver-tricks N]\n"
    "                     [--solver-deals N] [--play-loss TRICKS]\n"
    "  --computer SEAT=KIND  the computer player of seat 1..4 (default classic)\n"
    "  --duplicate           play each game twice: the second time with the same deals,\n"
    "                        every hand moved one seat on in turn order, so each team\n"
    "                        holds the cards the other held (--games counts deals)\n"
    "  --expert-playouts N   playouts of each Expert card decision (default 10000)\n"
    "  --expert-search [SEAT=]rollout|solver\n"
    "                        how the Expert of that seat (or of every seat) weighs its\n"
    "                        cards: rollouts (default), or solving each sampled deal\n"
    "                        exactly in the last tricks\n"
    "  --solver-tricks N     the solving Expert solves with at most N tricks left (default 7)\n"
    "  --solver-deals N      deals it solves per card decision (default 60)\n"
    "  --play-loss TRICKS    judge every card played with at most TRICKS tricks left\n"
    "                        against best play, and print the tricks each computer\n"
    "                        kind lost per hand\n";

}  // namespace trumbello::sim
