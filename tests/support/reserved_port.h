#pragma once

namespace trumbello::testing_support {

// A port that stays this test's while the object lives. A socket bound to
// it on every address with address reuse, never listening (so nothing
// reaches it), keeps the kernel from handing the port to anybody else (as a
// free port to bind, or as the local end of a connection), while the
// programs the test starts, which bind with address reuse too, listen on it,
// stop and listen again. A port that was merely free when it was chosen can
// be taken by a test running beside this one before the program meant for it
// listens there.
class ReservedPort {
  public:
    ReservedPort();
    ~ReservedPort();
    ReservedPort(const ReservedPort&) = delete;
    ReservedPort& operator=(const ReservedPort&) = delete;

    int Number() const { return number_; }

  private:
    int socket_ = -1;
    int number_ = 0;
};

}  // namespace trumbello::testing_support
