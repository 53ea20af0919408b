// Every test starts with no scene asked for, as the program does. The request is process-wide and
// stays until its scene has opened; without this the next test of the binary would find the scene an
// earlier one asked for, and its loading scene would open that one. Registered with the test runner
// when the binary loads.
#include "src/startup/loading.h"
#include "tests/testing/before_each_test.h"

namespace {

[[maybe_unused]] const bool g_registered = kr_test::BeforeEachTest([] { Loading::ForgetSceneRequest(); });

}  // namespace
