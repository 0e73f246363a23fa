/*
 * Picks the interface of the default route from the text of the kernel's routing tables. Each line
 * is split into fields, tested for being a usable default route and compared by metric with the
 * best so far. The two tables differ in column order, in number base and in having a header, so
 * each has its own test and loop. Lines that are too short or unreadable are passed over.
 */
#include "net/default_route.h"

#include <charconv>
#include <sstream>
#include <vector>

namespace trumbello {
namespace {

constexpr unsigned kRouteUp = 0x1;
constexpr unsigned kRouteRejects = 0x200;
// Iface Destination Gateway Flags RefCnt Use Metric Mask ...
constexpr std::size_t kFlagsField = 3;
constexpr std::size_t kMetricField = 6;
constexpr std::size_t kMaskField = 7;

std::vector<std::string> Fields(const std::string& line) {
    // Extraction skips runs of blanks, so the padding between columns makes no empty fields.
    std::istringstream words(line);
    std::vector<std::string> fields;
    for (std::string word; words >> word;) fields.push_back(word);
    return fields;
}

std::optional<unsigned long> Number(const std::string& text, int base) {
    unsigned long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // The whole field must be digits of the base, without "0x"; an empty field is an error too.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Destination Length Source Length NextHop Metric RefCnt Use Flags Iface
constexpr std::size_t kIPv6LengthField = 1;
constexpr std::size_t kIPv6MetricField = 5;
constexpr std::size_t kIPv6FlagsField = 8;
constexpr std::size_t kIPv6InterfaceField = 9;

bool IsDefaultRoute(const std::vector<std::string>& fields) {
    const auto flags = Number(fields[kFlagsField], 16);
    // The caller has checked that the mask field exists. An unreadable number is an empty
    // optional, which never equals 0.
    return flags && (*flags & kRouteUp) != 0 && Number(fields[1], 16) == 0UL &&
           Number(fields[kMaskField], 16) == 0UL;
}

bool IsDefaultIPv6Route(const std::vector<std::string>& fields) {
    const auto flags = Number(fields[kIPv6FlagsField], 16);
    return flags && (*flags & kRouteUp) != 0 && (*flags & kRouteRejects) == 0 &&
           fields[0].find_first_not_of('0') == std::string::npos &&
           Number(fields[kIPv6LengthField], 16) == 0UL;
}

}  // namespace

std::optional<std::string> DefaultRouteInterface(std::string_view routeTable) {
    std::istringstream lines{std::string(routeTable)};
    std::string line;
    std::getline(lines, line);  // the header
    std::optional<std::string> best;
    unsigned long bestMetric = 0;
    while (std::getline(lines, line)) {
        const std::vector<std::string> fields = Fields(line);
        if (fields.size() <= kMaskField || !IsDefaultRoute(fields)) continue;
        const auto metric = Number(fields[kMetricField], 10);
        // "Not lower" keeps the first of equals: metrics 600, 100, 100 choose the second line.
        // `bestMetric` means nothing until `best` is set.
        if (!metric || (best && *metric >= bestMetric)) continue;
        best = fields[0];
        bestMetric = *metric;
    }
    return best;
}

std::optional<std::string> DefaultIPv6RouteInterface(std::string_view routeTable) {
    std::istringstream lines{std::string(routeTable)};
    std::optional<std::string> best;
    unsigned long bestMetric = 0;
    for (std::string line; std::getline(lines, line);) {
        const std::vector<std::string> fields = Fields(line);
        if (fields.size() <= kIPv6InterfaceField || !IsDefaultIPv6Route(fields)) continue;
        // This table writes the metric in hex, "00000400" being 1024; the IPv4 one writes it in
        // decimal.
        const auto metric = Number(fields[kIPv6MetricField], 16);
        if (!metric || (best && *metric >= bestMetric)) continue;
        best = fields[kIPv6InterfaceField];
        bestMetric = *metric;
    }
    return best;
}

}  // namespace trumbello
