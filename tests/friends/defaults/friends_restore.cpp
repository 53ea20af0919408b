// Every test starts with no friend list, as the program does before the first friends answer. The
// list is process-wide and outlives the component that fills it (battles read it too); without this
// the next test of the binary would find the friends an earlier one loaded. Registered with the test
// runner when the binary loads.
#include "src/friends/friends_manager.h"
#include "tests/testing/before_each_test.h"

namespace {

[[maybe_unused]] const bool g_registered = kr_test::BeforeEachTest([] { FriendsManager::ForgetFriends(); });

}  // namespace
