// Shell pools over the packed bundle "shells": copies on demand, reuse in return order, the
// forgotten pool, the title's preload.
#include "src/weapons/shell_pool_manager.h"

#include "src/weapons/shell_pool.h"
#include "tests/testing/log_capture.h"
#include "tests/weapons/shell_fixture.h"

namespace {

class ShellPoolManagerTest : public kr_test::ShellTest {
protected:
    // The pools' warnings of a request that found no template.
    int Warnings() const {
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
    ShellPoolManager::ReturnToPool(*second);
    ShellPoolManager::ReturnToPool(*first);
    EXPECT_EQ(Take("Shell_1", {5, 1, 0}), second);
    EXPECT_EQ(second->transform()->position().x, 5.0f);
    EXPECT_EQ(Take(), first);
    EXPECT_EQ(ShellPoolManager::TryGetShell("Shell_1", {}, {}), nullptr);  // all are out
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
    EXPECT_EQ(ShellPoolManager::Find("Shell_1"), nullptr);
}

TEST_F(ShellPoolManagerTest, TheTitlesShellsArePreloadedOnce) {
    ShellPoolManager::PreloadShells();
    const auto gun = ShellPoolManager::Find("Shell_1");
    ASSERT_NE(gun, nullptr);
    for (const char* name : {"Shell_MachineGun", "Shell_2", "Shell_3"}) EXPECT_NE(ShellPoolManager::Find(name), nullptr);
    ShellPoolManager::PreloadShells();
    EXPECT_EQ(ShellPoolManager::Find("Shell_1"), gun);
    Frames(3);
    EXPECT_NE(Take(), nullptr);
    EXPECT_EQ(Warnings(), 0);  // the template was there before the shot
}

TEST_F(ShellPoolManagerTest, AShellOfNoTemplateFailsItsRequest) {
    const engine::Task<Shell*> taking = ShellPoolManager::GetShell("Shell_Unknown");
    Frames(3);
    ASSERT_TRUE(taking.isDone());
    EXPECT_TRUE(taking.IsFaulted());
}

}  // namespace
