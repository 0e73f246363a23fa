#pragma once

#include <string_view>

namespace trumbello {

// The program's version, as --version, the About box and the news page show
// it and as the line a joining program sends to the table names it.
inline constexpr std::string_view kProgramVersion = "1.0c";

}  // namespace trumbello
