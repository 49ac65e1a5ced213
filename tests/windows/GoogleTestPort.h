// GoogleTest builds this class on std::mutex, which MinGW's win32 thread model lacks. Only its own
// tests of threads use it.
#pragma once

#define GTEST_HAS_NOTIFICATION_ 1

namespace testing::internal {

class Notification {
 public:
  void WaitForNotification() {}
};

}  // namespace testing::internal
