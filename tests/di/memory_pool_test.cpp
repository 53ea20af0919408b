/*
 * Checks an object pool that makes items through a factory function, hands them out with Spawn and
 * takes them back with Despawn. A small pool type records the hooks, so the tests can see when an
 * item is made, switched on, relabelled and switched off. Spawn reuses a free item first and grows
 * the pool only when none is left.
 */
#include "platform/di/memory_pool.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/testing/log_capture.h"

namespace {

struct Item {
    int id = 0;
    std::string label;
    bool active = false;
};

// Records its hooks the way a component pool would show or hide its items.
class ItemPool : public di::MemoryPool<Item, std::string> {
public:
    // The base is built before `made` gets its 0 and before the hooks below can be reached, so the
    // factory may be called only after construction. The ids follow the order of making, starting
    // at 1.
    explicit ItemPool(di::MemoryPoolSettings settings)
        : MemoryPool(settings, [this] { return std::make_shared<Item>(Item{++made, {}, false}); }) {}
    int made = 0;
    std::vector<std::string> hooks;

protected:
    void OnCreated(Item& item) override { hooks.push_back("created " + std::to_string(item.id)); }
    void OnSpawned(Item& item) override { item.active = true; }
    void Reinitialize(Item& item, std::string label) override { item.label = std::move(label); }
    void OnDespawned(Item& item) override { item.active = false; }
};

TEST(MemoryPoolTest, ADespawnedItemIsReusedAndReinitialised) {
    ItemPool pool({.initialSize = 2});
    Item& first = pool.Spawn("a");
    EXPECT_EQ(pool.NumTotal(), 2u);
    EXPECT_EQ(pool.NumActive(), 1u);
    EXPECT_TRUE(first.active);
    EXPECT_EQ(first.label, "a");

    pool.Despawn(first);
    EXPECT_FALSE(first.active);
    EXPECT_EQ(pool.NumInactive(), 2u);
    Item& again = pool.Spawn("b");
    // Item 2 was free as well, so this shows that the item returned last is handed out first.
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again.label, "b");
    EXPECT_EQ(pool.made, 2);
    // OnCreated runs once for each item made, not again on reuse: three steps of spawn, despawn
    // and spawn leave two entries.
    EXPECT_EQ(pool.hooks, (std::vector<std::string>{"created 1", "created 2"}));
}

TEST(MemoryPoolTest, GrowsByItsExpandMethodWhenEmpty) {
    struct Case {
        // `total` is the number of items made, free ones included. Five doubling spawns grow the
        // pool 1, 2, 4, 8: the fifth finds all four in use, which leaves three free.
        di::PoolExpandMethod method;
        int spawns;
        std::size_t total;
    };
    const Case cases[] = {
        {di::PoolExpandMethod::OneAtATime, 3, 3},
        {di::PoolExpandMethod::Double, 3, 4},  // 1, then 2, then 4
        {di::PoolExpandMethod::Double, 5, 8},
    };
    for (const Case& item : cases) {
        ItemPool pool({.initialSize = 1, .expandMethod = item.method});
        for (int i = 0; i < item.spawns; ++i) {
            pool.Spawn("x");
        }
        EXPECT_EQ(pool.NumTotal(), item.total);
        EXPECT_EQ(pool.NumActive(), static_cast<std::size_t>(item.spawns));
    }
}

TEST(MemoryPoolTest, RefusesAnItemThatIsNotOut) {
    kr_test::LogCapture log;
    ItemPool pool({});
    Item& item = pool.Spawn("a");
    pool.Despawn(item);
    pool.Despawn(item);  // twice would hand it out twice
    Item stranger;
    pool.Despawn(stranger);
    // One error for the second return and one for the item that the pool never made. Neither may
    // enter the free list, so one free item remains.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_EQ(pool.NumInactive(), 1u);
    Item& a = pool.Spawn("a");
    Item& b = pool.Spawn("b");
    // Had the double return been accepted, both spawns would get the same item.
    EXPECT_NE(&a, &b);
}

TEST(MemoryPoolTest, AFactoryThatMakesNothingIsAnError) {
    kr_test::LogCapture log;
    di::MemoryPool<Item> pool({.initialSize = 3}, [] { return std::shared_ptr<Item>(); });
    // The null result must raise an error and not be stored, so the total below stays 0 instead of
    // counting empty items.
    EXPECT_THROW(pool.Spawn(), std::runtime_error);
    EXPECT_EQ(pool.NumTotal(), 0u);
}

}  // namespace
