/*
 * Spawns and despawns a small tile through a pool keyed by template, then checks which object
 * comes back, its parent and its active state. The tile stores the template passed to Initialize
 * and counts the calls, which tells a reused object from a new one. A spawned tile has to go back
 * with the template it was spawned from, since that template selects the pool.
 */
#include "src/core/multi_template_pool.h"

#include <gtest/gtest.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/json.h"
#include "tests/testing/engine_fixture.h"

namespace {

class PoolTile : public engine::Component, public IReinitializable {
public:
    void Initialize(const std::shared_ptr<const engine::ObjectTemplate>& template_) override {
        madeFrom = template_;
        ++initializations;
    }
    std::shared_ptr<const engine::ObjectTemplate> madeFrom;
    int initializations = 0;
};

}  // namespace

// The registration stands outside the unnamed namespace; the JSON in TileTemplate refers to the
// component by this type name.
KR_COMPONENT(PoolTile);

namespace {

std::shared_ptr<const engine::ObjectTemplate> TileTemplate(const char* name) {
    return std::make_shared<engine::ObjectTemplate>(
        Json{{"name", name}, {"components", Json::array({Json{{"type", "PoolTile"}}})}}, name);
}

class MultiTemplatePoolTest : public kr_test::EngineTest {
protected:
    di::Context container;
    // Built from container, so container has to stay declared above it.
    MultiTemplatePool<PoolTile> pool{container, di::MemoryPoolSettings{}};
    engine::Transform* list = engine::GameObject::Create("List")->transform();
};

TEST_F(MultiTemplatePoolTest, ReusesTheSameObjectForItsTemplate) {
    const auto random = TileTemplate("Random");
    PoolTile& first = pool.Spawn(random, list);
    EXPECT_EQ(first.transform()->parent(), list);
    EXPECT_TRUE(first.gameObject()->activeSelf());
    EXPECT_EQ(first.madeFrom, random);

    pool.Despawn(random, first);
    EXPECT_FALSE(first.gameObject()->activeSelf());
    EXPECT_EQ(first.transform()->parent(), nullptr) << "back under the node it was made under";

    PoolTile& again = pool.Spawn(random, list);
    EXPECT_EQ(&again, &first);
    // One call per Spawn: the first made it 1, the reuse makes it 2, and Despawn adds none.
    EXPECT_EQ(again.initializations, 2);
    EXPECT_EQ(again.transform()->parent(), list);
}

TEST_F(MultiTemplatePoolTest, TwoTemplatesHaveTwoPools) {
    const auto a = TileTemplate("A");
    const auto b = TileTemplate("B");
    PoolTile& fromA = pool.Spawn(a, list);
    pool.Despawn(a, fromA);
    PoolTile& fromB = pool.Spawn(b, list);
    EXPECT_NE(&fromA, &fromB) << "a free item of another template is not taken";
    EXPECT_EQ(fromB.madeFrom, b);
    EXPECT_EQ(fromB.gameObject()->name(), "B(Clone)");
}

TEST_F(MultiTemplatePoolTest, DespawnWithoutAPoolIsRefused) {
    const auto a = TileTemplate("A");
    PoolTile& tile = pool.Spawn(a, list);
    // This template has had no Spawn, so no pool exists for it. The tile stays active and one
    // error is logged.
    pool.Despawn(TileTemplate("Other"), tile);
    EXPECT_TRUE(tile.gameObject()->activeSelf());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

}  // namespace
