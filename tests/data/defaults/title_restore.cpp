// The process acts as the build's own title again before every test: a test that plays another
// title's or store's build (SetCurrentGame) leaves it behind otherwise, and the next test of the
// binary would run as that title. Registered with the test runner when the binary loads.
#include <gtest/gtest.h>

#include "src/data/game_titles.h"

namespace {

class TitleRestore : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { GameTitles::SetCurrentGame(m_buildTitle); }

private:
    // Read before any test runs: the title constant the data library was built with.
    const Game m_buildTitle = GameTitles::CurrentGame();
};

[[maybe_unused]] const bool g_registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new TitleRestore);
    return true;
}();

}  // namespace
