/*
 * Checks how the hangar and battle sound tables turn a sound id into a clip, a loop flag or a clip
 * chosen by extra data. A lookup takes the first entry that fits and otherwise the Default entry;
 * without a Default entry it yields null or false. FillGroups lays out one blank entry for each
 * index, in a fixed order.
 */
#include <gtest/gtest.h>

#include "src/fx/audio/ui_battle_sound_data.h"
#include "src/fx/audio/ui_hangar_sound_data.h"

namespace {

audio::AudioClipPtr Clip(const char* name) { return audio::AudioClip::Create(name, 1.0f); }

UIBattleSoundGroup Entry(UIBattleSoundEnum type, audio::AudioClipPtr clip, bool loop, std::string data = {}) {
    UIBattleSoundGroup group(type);
    group.audioClip = std::move(clip);
    group.isLoop = loop;
    group.data = std::move(data);
    return group;
}

TEST(UIHangarSoundData, DefaultOnlyTableAnswersEveryIdAndTheFirstEntryWins) {
    UIHangarSoundData table;
    // An empty table answers with null, since there is no Default entry to fall back on yet.
    EXPECT_EQ(table.GetClip(UIHangarSoundEnum::Back), nullptr);
    const auto fallback = Clip("default");
    table.uiHangarSoundGroups = {UIHangarSoundGroup(UIHangarSoundEnum::Default)};
    table.uiHangarSoundGroups[0].audioClip = fallback;
    // Walking over all enum members also covers ids added later: each must reach the Default entry
    // while it is the only one.
    for (const auto& member : EnumNames::Members<UIHangarSoundEnum>()) {
        EXPECT_EQ(table.GetClip(member.value), fallback) << member.name;
    }
    const auto first = Clip("first");
    table.uiHangarSoundGroups.push_back(UIHangarSoundGroup(UIHangarSoundEnum::MoneySpend));
    table.uiHangarSoundGroups.back().audioClip = first;
    table.uiHangarSoundGroups.push_back(UIHangarSoundGroup(UIHangarSoundEnum::MoneySpend));
    table.uiHangarSoundGroups.back().audioClip = Clip("second");
    EXPECT_EQ(table.GetClip(UIHangarSoundEnum::MoneySpend), first);
}

TEST(UIBattleSoundData, ClipsLoopsAndDataFallBackToTheDefaultEntry) {
    UIBattleSoundData table;
    const auto fallback = Clip("default");
    const auto armor = Clip("armor");
    const auto alarm = Clip("alarm");
    // The Default entry loops and the Consumable entries do not, so a loop flag shows which entry
    // answered. The two Alarm entries differ in both clip and flag, so taking the later one would
    // fail either check.
    table.uiBattleSoundGroups = {Entry(UIBattleSoundEnum::Default, fallback, true),
                                 Entry(UIBattleSoundEnum::Consumable, Clip("repair"), false, "3"),
                                 Entry(UIBattleSoundEnum::Consumable, armor, false, "7"),
                                 Entry(UIBattleSoundEnum::Alarm, alarm, true),
                                 Entry(UIBattleSoundEnum::Alarm, Clip("late"), false)};
    EXPECT_EQ(table.GetClipWithData(UIBattleSoundEnum::Consumable, "7"), armor);
    // With data given, type and data must both match. "7" finds the second Consumable; "12"
    // matches neither "3" nor "7" and goes straight to the Default entry.
    EXPECT_EQ(table.GetClipWithData(UIBattleSoundEnum::Consumable, "12"), fallback) << "not the first Consumable";
    EXPECT_EQ(table.GetClipWithData(UIBattleSoundEnum::Consumable, ""), fallback);
    EXPECT_EQ(table.GetClip(UIBattleSoundEnum::Alarm), alarm);
    EXPECT_TRUE(table.GetLoop(UIBattleSoundEnum::Alarm));
    // The Consumable entry's own false wins over the Default entry's true; the fallback is for ids
    // without an entry, not for flags that are off.
    EXPECT_FALSE(table.GetLoop(UIBattleSoundEnum::Consumable));
    EXPECT_TRUE(table.GetLoop(UIBattleSoundEnum::TurnBack)) << "the Default entry's flag";
    EXPECT_EQ(table.GetClip(UIBattleSoundEnum::TurnBack), fallback);

    // The Default entry is the first one, so erasing it leaves nothing to fall back on: clips
    // become null and the loop flag false.
    table.uiBattleSoundGroups.erase(table.uiBattleSoundGroups.begin());
    EXPECT_EQ(table.GetClip(UIBattleSoundEnum::TurnBack), nullptr);
    EXPECT_FALSE(table.GetLoop(UIBattleSoundEnum::TurnBack));
    EXPECT_EQ(table.GetClipWithData(UIBattleSoundEnum::Consumable, "12"), nullptr);
}

TEST(UISoundTables, FillGroupsMakesBlankEntries) {
    UIHangarSoundData hangar;
    hangar.FillGroups();
    // The size is asserted because the checks below index up to 20, the last of 21 entries; a
    // shorter list would be read past its end.
    ASSERT_EQ(hangar.uiHangarSoundGroups.size(), 21u);
    EXPECT_EQ(hangar.uiHangarSoundGroups[6].soundType, UIHangarSoundEnum::SelectVehicle);
    EXPECT_EQ(hangar.uiHangarSoundGroups[20].soundType, UIHangarSoundEnum::SendMessage);
    UIBattleSoundData battle;
    battle.FillGroups();
    ASSERT_EQ(battle.uiBattleSoundGroups.size(), 11u);
    EXPECT_EQ(battle.uiBattleSoundGroups[0].soundType, UIBattleSoundEnum::Default);
    EXPECT_EQ(battle.uiBattleSoundGroups[10].soundType, UIBattleSoundEnum::Consumable);
}

}  // namespace
