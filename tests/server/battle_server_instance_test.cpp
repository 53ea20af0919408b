/*
 * Checks which `BattleServer` the static `Instance` returns as objects are created, switched off
 * and on, and destroyed. The steps share one scene and build on each other, so their order
 * matters.
 */
#include "src/server/battle_server.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "tests/testing/engine_fixture.h"

namespace {

using BattleServerInstanceTest = kr_test::EngineTest;

// The report the battle finds is the first to wake, while its object is active, until it goes.
TEST_F(BattleServerInstanceTest, IsTheFirstAwakeReportWhileItsObjectIsActive) {
    EXPECT_EQ(Http::BattleServer::Instance(), nullptr);
    engine::GameObject* first = engine::GameObject::Create("HTTP Manager");
    auto* report = first->AddComponent<Http::BattleServer>();
    engine::GameObject* second = engine::GameObject::Create("Other");
    second->AddComponent<Http::BattleServer>();
    EXPECT_EQ(Http::BattleServer::Instance(), report);
    // The second report is awake and active here, yet it does not step in: an inactive first one
    // means null.
    first->SetActive(false);
    EXPECT_EQ(Http::BattleServer::Instance(), nullptr);
    first->SetActive(true);
    EXPECT_EQ(Http::BattleServer::Instance(), report);
    // Destroying the other report must not clear the registration of the first.
    engine::Object::DestroyImmediate(second);
    EXPECT_EQ(Http::BattleServer::Instance(), report);
    engine::Object::DestroyImmediate(first);
    EXPECT_EQ(Http::BattleServer::Instance(), nullptr);
}

}  // namespace
