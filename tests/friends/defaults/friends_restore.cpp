// Every test starts with no friend list, as the program does before the first friends answer. The
// list is process-wide and outlives the component that fills it (battles read it too); without this
// the next test of the binary would find the friends an earlier one loaded. Registered with the test
// runner when the binary loads.
#include <gtest/gtest.h>

#include "src/friends/friends_manager.h"

namespace {

class FriendsRestore : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { FriendsManager::ForgetFriends(); }
};

[[maybe_unused]] const bool g_registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FriendsRestore);
    return true;
}();

}  // namespace
