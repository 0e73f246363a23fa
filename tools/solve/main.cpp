// trumbello-solve: the double-dummy solver on positions read one a line.

#include <chrono>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "answer.h"
#include "position_line.h"

namespace {

using trumbello::solve::SolveOptions;

constexpr int kBadInput = 2;

// Answers every line of `in`; a line that is no position gets a message and
// is skipped. Returns whether every line was one.
bool SolveAll(std::istream& in, const SolveOptions& defaults) {
    trumbello::solver::Solver solver;
    bool allGood = true;
    std::string line;
    // The number rises in the loop header, so skipped blank and # lines count too and a message
    // gives the true line of the input.
    for (long number = 1; std::getline(in, line); ++number) {
        if (line.find_first_not_of(" \t\r") == std::string::npos || line[0] == '#') continue;
        const auto parsed = trumbello::solve::ParseLine(line, defaults);
        if (!parsed.Parsed) {
            // A bad line leaves nothing on standard output, so answers can be fewer than the
            // position lines.
            std::cerr << "trumbello-solve: line " << number << ": " << parsed.Error << "\n";
            allGood = false;
            continue;
        }
        // The clock spans Answer alone, card values included; reading the line and printing are
        // left out.
        const auto start = std::chrono::steady_clock::now();
        std::string answer = trumbello::solve::Answer(*parsed.Parsed, solver);
        const auto took = std::chrono::steady_clock::now() - start;
        if (parsed.Parsed->Options.Bench)
            answer +=
                " " +
                std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(took).count());
        std::cout << answer << "\n";
    }
    return allGood;
}

}  // namespace

// Returns 0 for help or when every position line could be read, and 2 for bad options, an
// unreadable file or a single bad line, even if the other lines were answered.
int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Help is recognised only as the first argument. Later on, --help is an unknown option and -h
    // is taken for a file name.
    if (!arguments.empty() && (arguments[0] == "--help" || arguments[0] == "-h")) {
        std::cout << trumbello::solve::kUsage;
        return 0;
    }
    SolveOptions defaults;
    // These views, and those in `files`, point into the strings of `arguments`, which must stay
    // unchanged while they are in use.
    std::vector<std::string_view> words(arguments.begin(), arguments.end());
    std::vector<std::string_view> files;
    const std::string problem = trumbello::solve::ApplyOptions(words, defaults, files);
    if (!problem.empty() || files.size() > 1) {
        std::cerr << "trumbello-solve: " << (problem.empty() ? "more than one file" : problem)
                  << "\n"
                  << trumbello::solve::kUsage;
        return kBadInput;
    }
    if (files.empty()) return SolveAll(std::cin, defaults) ? 0 : kBadInput;
    std::ifstream file{std::string(files[0])};
    if (!file) {
        std::cerr << "trumbello-solve: cannot read " << files[0] << "\n";
        return kBadInput;
    }
    return SolveAll(file, defaults) ? 0 : kBadInput;
}
