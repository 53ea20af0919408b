// Shell pools over the packed bundle "shells": copies on demand, reuse in return order, the
// forgotten pool, the title's preload.
#include "src/weapons/shell_pool_manager.h"

#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "src/core/debug_panel.h"
#include "src/core/dt.h"
#include "src/data/game_data.h"
#include "src/weapons/shell_pool.h"
#include "tests/testing/log_capture.h"
#include "tests/weapons/shell_fixture.h"

namespace {

// Takes shells from the pools by name, hands them back and compares pointers, which tells a fresh
// copy from a reused one. The pools, the current title and the debug panel switch are static
// state, so a test that changes one of them for several cases clears or restores it itself.
// Requests need frames to load a template; preloading moves that wait ahead of the first shot, and
// the count of pool warnings shows whether it did.
class ShellPoolManagerTest : public kr_test::ShellTest {
protected:
    // The pools' warnings of a request that found no template.
    int Warnings() const {
        // Level and opening words must both match, so other warnings in the log do not disturb the
        // count.
        int count = 0;
        for (const auto& entry : log.Entries()) {
            count += entry.level == engine::LogLevel::Warning && entry.text.starts_with("ShellPool.AddShell()");
        }
        return count;
    }
};

TEST_F(ShellPoolManagerTest, AnEmptyPoolMakesCopiesAndReusesThemInTheOrderReturned) {
    Shell* first = Take();
    Shell* second = Take();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->shellName, "Shell_1");
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_EQ(Warnings(), 1);  // only the first found no template
    // Returned second-then-first on purpose: a pool that reused the latest return would hand out
    // first at the next request.
    ShellPoolManager::ReturnToPool(*second);
    ShellPoolManager::ReturnToPool(*first);
    EXPECT_EQ(Take("Shell_1", {5, 1, 0}), second);
    EXPECT_EQ(second->transform()->position().x, 5.0f);
    EXPECT_EQ(Take(), first);
    EXPECT_EQ(ShellPoolManager::TryGetShell("Shell_1", {}, {}), nullptr);  // all are out
    // TryGetShell found nothing while both were out; with one shell back it hands over that very
    // object, moved to the new position.
    ShellPoolManager::ReturnToPool(*first);
    EXPECT_EQ(ShellPoolManager::TryGetShell("Shell_1", {7, 1, 0}, {}), first);
    EXPECT_EQ(first->transform()->position().x, 7.0f);
}

TEST_F(ShellPoolManagerTest, AShellReturnedToAForgottenPoolIsLoggedAndDropped) {
    Shell* shell = Take();
    ASSERT_NE(shell, nullptr);
    ShellPoolManager::ClearAllPools();
    ShellPoolManager::ReturnToPool(*shell);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Pool (Shell_1) doesn't exist"));
    // The late return does not bring the pool back into being.
    EXPECT_EQ(ShellPoolManager::Find("Shell_1"), nullptr);

    // It is the subsystems' log line, so it follows that log to the screen's panel.
    auto* panel = engine::GameObject::Create("Panel")->AddComponent<DebugPanel>();
    // The switch is static, so its old value is kept and put back for later tests.
    const bool routed = DT::useDebugPanelForLogging;
    DT::useDebugPanelForLogging = true;
    ShellPoolManager::ReturnToPool(*shell);
    DT::useDebugPanelForLogging = routed;
    // One line only: the earlier return was logged before the switch was on.
    EXPECT_EQ(panel->listLog, std::vector<std::string>{"Pool (Shell_1) doesn't exist"});
}

TEST_F(ShellPoolManagerTest, TheTitlesShellsArePreloadedOnce) {
    ShellPoolManager::PreloadShells();
    const auto gun = ShellPoolManager::Find("Shell_1");
    ASSERT_NE(gun, nullptr);
    for (const char* name : {"Shell_MachineGun", "Shell_2", "Shell_3"}) EXPECT_NE(ShellPoolManager::Find(name), nullptr);
    ShellPoolManager::PreloadShells();
    // The same pool object must survive a second preload, with whatever it already holds.
    EXPECT_EQ(ShellPoolManager::Find("Shell_1"), gun);
    Frames(3);
    EXPECT_NE(Take(), nullptr);
    EXPECT_EQ(Warnings(), 0);  // the template was there before the shot
}

// Each title preloads its own list; the others make their pools on the first request.
TEST_F(ShellPoolManagerTest, OnlyTheTitlesWithAListPreloadIt) {
    // Each list follows the order of the probe loop below, because the vectors are compared
    // element by element.
    const struct {
        Game title;
        std::vector<std::string> pools;
    } cases[] = {{Game::Ugrastan, {"Shell_1", "Shell_2", "Shell_3", "Shell_MachineGun"}},
                 {Game::Yorvath, {"Shell_1", "Shell_SACLOSMissile"}},
                 {Game::Vyndral, {"Shell_1", "Shell_SACLOSMissile"}},
                 {Game::Lokmara, {"Shell_1"}},
                 {Game::Gorvint, {}},
                 {Game::Zundrak, {}},
                 {Game::Dunmire, {}}};
    for (const auto& c : cases) {
        GameData::SetCurrentGame(c.title);
        ShellPoolManager::PreloadShells();
        std::vector<std::string> made;
        for (const char* name : {"Shell_1", "Shell_2", "Shell_3", "Shell_MachineGun", "Shell_SACLOSMissile", "Shell_IRCM"}) {
            if (ShellPoolManager::Find(name) != nullptr) made.emplace_back(name);
        }
        EXPECT_EQ(made, c.pools) << static_cast<int>(c.title);
        // Without this, the Shell_2 pool of Ugrastan would still be found under Yorvath.
        ShellPoolManager::ClearAllPools();
    }
    GameData::SetCurrentGame(Game::Ugrastan);
}

TEST_F(ShellPoolManagerTest, AShellOfNoTemplateFailsItsRequest) {
    const engine::Task<Shell*> taking = ShellPoolManager::GetShell("Shell_Unknown");
    Frames(3);
    // A missing template must end the task as faulted, not leave it pending.
    ASSERT_TRUE(taking.isDone());
    EXPECT_TRUE(taking.IsFaulted());
}

}  // namespace
