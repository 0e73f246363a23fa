#pragma once

#include <array>
#include <string>

namespace trumbello {

class Random;

// The twelve names computer players take, each used at most once until all
// have been handed out (or the table is reset).
class ComputerNames {
  public:
    std::string Draw(Random& random);
    void FreeAll() { used_.fill(false); }

  private:
    std::array<bool, 12> used_{};
};

}  // namespace trumbello
