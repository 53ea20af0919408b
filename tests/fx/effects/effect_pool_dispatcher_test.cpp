/*
 * Exercises the effect pool through its static `GetFromPool`, which finds the scene's dispatcher
 * by itself and returns a playing instance parented to it. An idle instance is reused, a busy pool
 * grows up to `MAX_POOL_SIZE`, and beyond that instances are temporary. The tests also cover a
 * missing or doubled dispatcher, templates without the expected components, and effects that
 * follow a target through `EffectMover`. Time is advanced explicitly, since an instance comes free
 * only once its particles have ended.
 */
#include "src/fx/effects/effect_pool_dispatcher.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/render/particle_system.h"
#include "src/fx/effects/effect_mover.h"
#include "tests/fx/effects/effects_fixture.h"
#include "tests/testing/maths_near.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using kr_test::EffectsTest;

class EffectPoolTest : public EffectsTest {
protected:
    // The dispatcher must exist before the first `Play`; without one, requests return null and log
    // an error.
    EffectPoolTest() { dispatcher = MakeEffectPool(); }

    engine::GameObject* Play(const EffectPoolDispatcher::TemplatePtr& effect, Vector3 position = {1, 2, 3}) {
        return EffectPoolDispatcher::GetFromPool(effect, position, Quaternion::identity(), false, nullptr, false);
    }
    // Counts the dispatcher's children over all templates, and so includes overflow instances that
    // belong to no pool.
    int Instances() const { return dispatcher->transform()->childCount(); }

    EffectPoolDispatcher* dispatcher = nullptr;
};

TEST_F(EffectPoolTest, GrowsOnlyWhileEveryInstanceIsBusy) {
    const auto hit = EffectTemplate("Hit", 1.0f);
    engine::GameObject* first = Play(hit, {4, 5, 6});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Instances(), 1);
    EXPECT_TRUE(kr_test::Near(first->transform()->position(), Vector3(4, 5, 6)));
    EXPECT_TRUE(first->GetComponent<render::ParticleSystem>()->isPlaying());

    engine::GameObject* second = Play(hit);
    EXPECT_NE(second, first);
    EXPECT_EQ(Instances(), 2);

    // The system emits for 1 s and its particles live 0.1 s, so after 2 s both instances are idle
    // and the first one is handed out.
    For(2.0f);
    EXPECT_EQ(Play(hit), first);
    EXPECT_EQ(Instances(), 2);
}

TEST_F(EffectPoolTest, OverflowPlaysAnUnpooledInstanceAndDestroysItOnceStopped) {
    const auto hit = EffectTemplate("Hit", 1.0f);
    // No time passes in this loop, so every instance stays busy and the pool is filled to exactly
    // its limit of 50 without an error.
    for (int i = 0; i < EffectPoolDispatcher::MAX_POOL_SIZE; ++i) Play(hit);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

    // The `Ref` turns false when the object is destroyed, which a raw pointer could not show.
    engine::Ref<engine::GameObject> overflow = Play(hit);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Overflow effects stack"));
    ASSERT_TRUE(overflow);
    EXPECT_EQ(overflow->transform()->parent(), dispatcher->transform());
    EXPECT_EQ(Instances(), 51);

    For(2.0f);
    EXPECT_FALSE(overflow);
    EXPECT_EQ(Instances(), 50);
    // Drops the overflow error so that the count below speaks for the next request alone, which
    // must find a free pooled instance.
    log.Clear();
    Play(hit);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(Instances(), 50);
}

TEST_F(EffectPoolTest, AnInstanceDestroyedFromOutsideIsMadeAgain) {
    const auto hit = EffectTemplate("Hit", 1.0f);
    // Removes the instance at once, leaving the pool with an entry whose object is gone. The next
    // request must refill that entry rather than add one, so `currentPoolSize` stays 1.
    engine::Object::DestroyImmediate(Play(hit));
    engine::GameObject* again = Play(hit);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Instances(), 1);
    EXPECT_EQ(dispatcher->effectPoolsDict.begin()->second.currentPoolSize, 1);
}

TEST_F(EffectPoolTest, TemplatesOfOneNameHaveTheirOwnPools) {
    const auto a = EffectTemplate("Hit", 1.0f);
    const auto b = EffectTemplate("Hit", 1.0f);
    Play(a);
    // Lets the instance of `a` go idle: if pools were keyed by name, `b` would reuse it and the
    // count would stay at 1.
    For(2.0f);
    Play(b);
    EXPECT_EQ(dispatcher->effectPoolsDict.size(), 2u);
    EXPECT_EQ(Instances(), 2);
}

// With no particle system there is nothing to tell busy from idle, so the pool hands out the same
// object each time and only moves it to the new position.
TEST_F(EffectPoolTest, TemplateWithoutParticleSystemKeepsOneEntryLoggedOnce) {
    const auto empty = std::make_shared<engine::ObjectTemplate>(Json{{"name", "Empty"}}, "test");
    engine::GameObject* first = Play(empty, {1, 0, 0});
    engine::GameObject* second = Play(empty, {2, 0, 0});
    EXPECT_EQ(first, second);
    EXPECT_TRUE(kr_test::Near(second->transform()->position(), Vector3(2, 0, 0)));
    EXPECT_EQ(second->transform()->parent(), dispatcher->transform());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "There is no ParticleSystem component on effect"));
}

// Built on `EffectsTest`, which makes no pool. Three requests in one scene log a single error, and
// opening the battle again allows one more.
TEST_F(EffectsTest, RequestWithoutDispatcherLogsOncePerSceneAndGivesNothing) {
    const auto hit = EffectTemplate("Hit", 1.0f);
    OpenBattle();
    for (int request = 0; request < 3; ++request) {
        EXPECT_EQ(EffectPoolDispatcher::GetFromPool(hit, {}, Quaternion::identity(), false, nullptr, false), nullptr);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Effect Hit was not showing, EffectPool don't ready yet"));
    EXPECT_EQ(EffectPoolDispatcher::GetEffectsParent(), nullptr);
    OpenBattle();
    EffectPoolDispatcher::GetFromPool(hit, {}, Quaternion::identity(), false, nullptr, false);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2) << "the next scene says it again";
}

TEST_F(EffectPoolTest, DuplicateStaysDisabledAndItsEndLeavesTheFirstInCharge) {
    EffectPoolDispatcher* duplicate = MakeEffectPool();
    EXPECT_FALSE(duplicate->enabled());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Log,
                             "There are more than one EffectPoolDispatcher on the scene (EffectPoolDispatcher)"));
    // `Destroy` takes effect at the end of the frame, hence the frame before the check. The
    // duplicate's end must not clear the singleton, which belongs to the first dispatcher.
    engine::Object::Destroy(duplicate->gameObject());
    Frames(1);
    EXPECT_EQ(EffectPoolDispatcher::singleton(), dispatcher);
    EXPECT_EQ(Play(EffectTemplate("Hit", 1.0f))->transform()->parent(), dispatcher->transform());

    engine::Object::Destroy(dispatcher->gameObject());
    Frames(1);
    EXPECT_EQ(EffectPoolDispatcher::singleton(), nullptr);
}

TEST_F(EffectPoolTest, MoverFollowsItsTargetAndStaysWhenTheTargetEnds) {
    // A duration of 5 s keeps both instances playing for the whole test, and the built-in mover
    // avoids the error logged for templates without one.
    const auto flash = EffectTemplate("Flash", 5.0f, true);
    engine::GameObject* muzzle = engine::GameObject::Create("Muzzle");
    muzzle->transform()->SetPosition({10, 0, 0});

    engine::GameObject* plain = EffectPoolDispatcher::GetFromPool(flash, {11, 0, 0}, Quaternion::identity(), true,
                                                                  muzzle->transform(), false);
    engine::GameObject* turned = EffectPoolDispatcher::GetFromPool(flash, {10, 1, 0}, Quaternion::identity(), true,
                                                                   muzzle->transform(), true);
    muzzle->transform()->SetPosition({20, 0, 0});
    muzzle->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    Frames(1);
    // The offset is kept in the target's own space: (1, 0, 0) turned by 90 degrees about y becomes
    // (0, 0, -1), giving (20, 0, -1). The last argument was false, so the effect's own rotation
    // stays as it was.
    EXPECT_TRUE(kr_test::Near(plain->transform()->position(), Vector3(20, 0, -1)));
    EXPECT_TRUE(kr_test::Near(plain->transform()->forward(), Vector3(0, 0, 1)));
    // An offset of (0, 1, 0) lies on the turning axis and does not change, but with the last
    // argument true the effect turns along with the target and faces (1, 0, 0).
    EXPECT_TRUE(kr_test::Near(turned->transform()->position(), Vector3(20, 1, 0)));
    EXPECT_TRUE(kr_test::Near(turned->transform()->forward(), Vector3(1, 0, 0)));

    engine::Object::Destroy(muzzle);
    Frames(2);
    EXPECT_TRUE(kr_test::Near(plain->transform()->position(), Vector3(20, 0, -1)));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(EffectPoolTest, AttachingATemplateWithoutMoverAddsOneAndSaysSo) {
    const auto hit = EffectTemplate("Hit", 1.0f);
    engine::GameObject* target = engine::GameObject::Create("Target");
    engine::GameObject* instance =
        EffectPoolDispatcher::GetFromPool(hit, {}, Quaternion::identity(), true, target->transform(), false);
    EXPECT_NE(instance->GetComponent<EffectMover>(), nullptr);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "There is no EffectMover component attached to effect (Hit"));
}

}  // namespace
