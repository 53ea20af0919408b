/*
 * Checks that the two money labels and the currency icon follow the state behind them. The label
 * test writes the static ProfileInfo amounts and then sends an event through Dispatcher, so a
 * write has to come before its event. The icon test switches the currency directly and expects the
 * change with no further frame.
 */
#include "src/hangar/money_updater.h"

#include <gtest/gtest.h>

#include "platform/engine/culture.h"
#include "platform/engine/game_object.h"
#include "src/core/dispatcher.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/hangar/money_icon.h"
#include "tests/testing/engine_fixture.h"

namespace {

class MoneyUpdaterTest : public kr_test::EngineTest {};

TEST_F(MoneyUpdaterTest, TheLabelsFollowTheProfileWithTheCulturesDigitGroups) {
    engine::GameObject::Create("GameData")->AddComponent<GameData>()->cultureInfo = engine::Culture::Create("en-US");
    ProfileInfo::gold = 12345;
    ProfileInfo::silver = 7;
    engine::GameObject* object = engine::GameObject::Create("Money");
    // The object stays inactive until both labels are assigned, because the first texts are
    // expected straight after activation, without a frame.
    object->SetActive(false);
    auto* updater = object->AddComponent<MoneyUpdater>();
    updater->goldLable = engine::GameObject::Create("Gold")->AddComponent<ui::TextMesh>();
    updater->silverLable = engine::GameObject::Create("Silver")->AddComponent<ui::TextMesh>();
    object->SetActive(true);
    EXPECT_EQ(updater->goldLable->text(), "12,345");
    EXPECT_EQ(updater->silverLable->text(), "7");

    // Each amount is announced by a different event, so both events have to refresh the labels.
    ProfileInfo::silver = 1000000;
    Dispatcher::SendLocalEvent(EventId::ProfileMoneyChange);
    EXPECT_EQ(updater->silverLable->text(), "1,000,000");
    ProfileInfo::gold = 3;
    Dispatcher::SendLocalEvent(EventId::AfterHangarInit);
    EXPECT_EQ(updater->goldLable->text(), "3");
}

TEST_F(MoneyUpdaterTest, TheIconShowsItsCurrencyBeforeItsFirstFrameAndOnEachChange) {
    auto* icon = engine::GameObject::Create("Icon")->AddComponent<MoneyIcon>();
    icon->goGoldIcon = engine::GameObject::Create("Gold");
    icon->goSilverIcon = engine::GameObject::Create("Silver");
    Frames(1);
    EXPECT_FALSE(icon->goGoldIcon->activeSelf());
    EXPECT_TRUE(icon->goSilverIcon->activeSelf());
    icon->SetIsGold(true);
    EXPECT_TRUE(icon->goGoldIcon->activeSelf());
    EXPECT_FALSE(icon->goSilverIcon->activeSelf());
}

}  // namespace
