// Every test starts with no texts loaded, as the program does before its first load. The texts
// are process-wide and go only with the service; a test loads them directly, and without this the
// next test of the binary would read them. Registered with the test runner when the binary loads.
#include "src/startup/localizer.h"
#include "tests/testing/before_each_test.h"

namespace {

[[maybe_unused]] const bool g_registered = kr_test::BeforeEachTest([] { Localizer::Unload(); });

}  // namespace
