/*
 * Pins how random advice reaches the hangar: the manager picks from its id list and the localizer
 * turns the id into text. With no manager or an empty list the call returns an empty string and
 * logs which part was missing. One manager survives under the game data object, and a later one
 * gives way to it. A last test covers the scene root names by title and premium flag.
 */
#include "src/hangar/advice_manager.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "src/data/game_data.h"
#include "src/hangar/game_info.h"
#include "src/startup/localizer.h"
#include "tests/testing/engine_fixture.h"

namespace {

class AdviceManagerTest : public kr_test::EngineTest {};

TEST_F(AdviceManagerTest, WithoutAManagerOrIdsTheAdviceIsEmptyAndLogged) {
    EXPECT_EQ(AdviceManager::GetRandomAdvice(), "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Cant get advice, some var not defined. instance = NULL,advices = NULL, advices.Count = 0,"));
    // The list exists now but is empty, so the logged state changes while the result stays the
    // same.
    engine::GameObject::Create("Advices")->AddComponent<AdviceManager>();
    EXPECT_EQ(AdviceManager::GetRandomAdvice(), "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Cant get advice, some var not defined. instance = AdviceManager,advices = not null, advices.Count = 0,"));
}

TEST_F(AdviceManagerTest, OneIdAlwaysGivesItsAdviceAndTheManagerOutlivesTheScene) {
    auto* data = engine::GameObject::Create("GameData")->AddComponent<GameData>();
    auto* manager = engine::GameObject::Create("Advices")->AddComponent<AdviceManager>();
    // One id leaves the random pick a single outcome: 7 gives the key advice_7 on each of the five
    // calls.
    manager->advices = {7};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(AdviceManager::GetRandomAdvice(), Localizer::GetText("advice_7"));
    Frames(1);
    EXPECT_EQ(manager->transform()->parent(), data->transform());

    auto* later = engine::GameObject::Create("Advices")->AddComponent<AdviceManager>();
    (void)later;
    Frames(1);
    EXPECT_EQ(AdviceManager::Instance(), manager) << "a later hangar's copy goes";
}

TEST(GameInfoTest, OnlyZundrakNamesItsHangarRoot) {
    EXPECT_EQ(GameInfo::GetHangarSceneGameObjectName(Interface::Zundrak, true), "Hangar_Zundrak_Premium");
    EXPECT_EQ(GameInfo::GetHangarSceneGameObjectName(Interface::Zundrak, false), "Hangar_Zundrak_Standart");
    EXPECT_EQ(GameInfo::GetHangarSceneGameObjectName(Interface::Ugrastan, true), std::nullopt);
}

}  // namespace
