#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trumbello::solve {

// What to ask of a position; the command line sets them for every line and a
// line's own options add to them. Seats are the table's, 1..4.
struct SolveOptions {
    int Leader = 1;
    bool Broken = false;
    std::vector<int> Trick;  // bits, in play order from the leader
    bool Partners = true;
    bool Cards = false;
    int NilSeat = 0;  // 0: no nil question
    bool Bench = false;
};

// Applies the options among `words` to `options`; the words that are not
// options are left in `rest` in order. Returns the problem, or "" when there
// is none.
std::string ApplyOptions(const std::vector<std::string_view>& words, SolveOptions& options,
                         std::vector<std::string_view>& rest);

inline constexpr const char* kUsage =
    "usage: trumbello-solve [OPTIONS] [FILE]\n"
    "Reads positions, one a line (from FILE or standard input): the hands of seats\n"
    "1, 2, 3 and 4 in PBN notation (spades.hearts.diamonds.clubs, ranks AKQJT98765432,\n"
    "jokers B and L first in the spade group), then options for that line.\n"
    "  --leader SEAT   the seat that leads the current trick (default 1)\n"
    "  --broken        spades are broken\n"
    "  --trick CARDS   the cards on the current trick from the leader, as SA,HT,D2,B\n"
    "  --no-partners   every seat plays alone\n"
    "  --cards         also the tricks after each legal card of the seat to play\n"
    "  --nil SEAT      1 if the opponents can make SEAT take a trick, else 0\n"
    "  --bench         also the microseconds the position took\n"
    "Prints one line a position: with partners the tricks of seats 1+2 and of 3+4;\n"
    "without partners the most tricks each seat takes against the other three.\n";

}  // namespace trumbello::solve
