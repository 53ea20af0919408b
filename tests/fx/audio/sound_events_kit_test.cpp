/*
 * Follows the choice of a sound from a collection to an audio source. A collection looks up a
 * purpose and hands out a kit over that purpose's events; Auto narrows the kit by the rule stored
 * with the events, and Reset brings the whole list back. The kit holds pointers into the
 * collection's data, so the tests keep the collection alive beside it. The last part applies an
 * item's ranges to the volume and pitch of a source.
 */
#include "src/fx/audio/sound_events_kit.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "platform/audio/audio_source.h"
#include "src/fx/audio/sound_events_data.h"
#include "src/fx/audio/sounds_collection_data.h"
#include "tests/testing/engine_fixture.h"

namespace {

using Kroval::ObjectEnum;

// The item gets a Distance range and no Volume or Pitch range, so it serves only for testing the
// selection.
SoundEventsItem Event(SoundEventsEnum size, ObjectEnum kinds, float nearest, float farthest) {
    SoundEventsItem item;
    item.soundEventsType = size;
    item.objectTypes = kinds;
    item.clips = {audio::AudioClip::Create("clip", 1.0f)};
    item.soundRanges = {SoundRange{SoundRangeEnum::Distance, {nearest, farthest}}};
    return item;
}

// One purpose, `Hit`, over three events: Default for 0..50 m of kind 1, Small for 50..100 m of
// kinds 1 and 2, Default for 100..200 m of kind 3.
std::shared_ptr<SoundsCollectionData> Collection(SoundEventsSelectionEnum rule) {
    auto events = std::make_shared<SoundEventsData>();
    events->selectionType = rule;
    events->soundEventsItems = {Event(SoundEventsEnum::Default, ObjectEnum::Vehicle_01, 0.0f, 50.0f),
                                Event(SoundEventsEnum::Small, ObjectEnum::Vehicle_01 | ObjectEnum::Vehicle_02, 50.0f, 100.0f),
                                Event(SoundEventsEnum::Default, ObjectEnum::Vehicle_03, 100.0f, 200.0f)};
    auto data = std::make_shared<SoundsCollectionData>();
    SoundsCollectionItem item;
    item.soundType = SoundsCollectionEnum::Hit;
    item.soundEvents = events;
    data->soundsCollectionItemArray = {item};
    return data;
}

// Turns the kit's pointers into indexes by subtracting the start of the event vector. This is
// defined only when `data` is the very collection the kit came from and its vector has not been
// reallocated since.
std::vector<int> Selected(const SoundEventsKit& kit, const SoundsCollectionData& data) {
    std::vector<int> indexes;
    const auto& items = data.Item(SoundsCollectionEnum::Hit)->soundEvents->soundEventsItems;
    for (const SoundEventsItem* item : kit.ListEvents()) indexes.push_back(static_cast<int>(item - items.data()));
    return indexes;
}

TEST(SoundEventsKit, EverySelectionRuleOverThreeEvents) {
    // Size and kind matter only under the rules that use them: Default takes event 0 even for Big
    // and Unknown. Kinds match on any shared bit, so 03 | 02 finds event 1 through 02 and event 2
    // through 03, while Unknown finds nothing. Under Distance, 50 m lies on the edge of two ranges
    // and Big is answered by the Default-sized event 0. At 75 m only the Small event fits, so a
    // request for Default gets nothing. 200.01 m is past the last range.
    const struct {
        SoundEventsSelectionEnum rule;
        SoundEventsEnum size;
        ObjectEnum kind;
        float distance;
        std::vector<int> selected;
    } cases[] = {
        {SoundEventsSelectionEnum::Default, SoundEventsEnum::Big, ObjectEnum::Unknown, 0.0f, {0}},
        {SoundEventsSelectionEnum::EventType, SoundEventsEnum::Small, ObjectEnum::Unknown, 0.0f, {1}},
        {SoundEventsSelectionEnum::EventType, SoundEventsEnum::Default, ObjectEnum::Unknown, 0.0f, {0, 2}},
        {SoundEventsSelectionEnum::ObjectType, SoundEventsEnum::Default, ObjectEnum::Vehicle_01, 0.0f, {0, 1}},
        {SoundEventsSelectionEnum::ObjectType, SoundEventsEnum::Default, ObjectEnum::Vehicle_03 | ObjectEnum::Vehicle_02, 0.0f, {1, 2}},
        {SoundEventsSelectionEnum::ObjectType, SoundEventsEnum::Default, ObjectEnum::Unknown, 0.0f, {}},
        {SoundEventsSelectionEnum::Distance, SoundEventsEnum::Big, ObjectEnum::Unknown, 50.0f, {0}},
        {SoundEventsSelectionEnum::Distance, SoundEventsEnum::Default, ObjectEnum::Unknown, 100.0f, {2}},
        {SoundEventsSelectionEnum::Distance, SoundEventsEnum::Default, ObjectEnum::Unknown, 75.0f, {}},
        {SoundEventsSelectionEnum::Distance, SoundEventsEnum::Default, ObjectEnum::Unknown, 200.01f, {}},
    };
    for (const auto& c : cases) {
        // The rule lives in the events data, so each case needs a collection of its own. The kit
        // is new as well and starts with all three events in order, which makes what Auto removes
        // visible.
        const auto data = Collection(c.rule);
        SoundEventsKit kit = data->Kit(SoundsCollectionEnum::Hit);
        EXPECT_EQ(Selected(kit, *data), (std::vector<int>{0, 1, 2}));
        kit.Auto(c.size, c.kind, c.distance);
        EXPECT_EQ(Selected(kit, *data), c.selected)
            << EnumNames::Name(c.rule) << " " << EnumNames::Name(c.size) << " " << c.distance;
    }
}

TEST(SoundEventsKit, RandomKeepsOneAndAnEmptySelectionStaysEmpty) {
    const auto data = Collection(SoundEventsSelectionEnum::Random);
    SoundEventsKit kit = data->Kit(SoundsCollectionEnum::Hit);
    // Which event remains is left to chance, so only the number is checked.
    EXPECT_EQ(kit.Auto(SoundEventsEnum::Default, ObjectEnum::Unknown, 0.0f).ListEvents().size(), 1u);

    const auto byKind = Collection(SoundEventsSelectionEnum::ObjectType);
    SoundEventsKit empty = byKind->Kit(SoundsCollectionEnum::Hit);
    // Auto narrows the current selection and not the full list. The second call asks for a kind
    // that events 0 and 1 carry, yet nothing is left to choose from; only Reset brings the three
    // events back.
    empty.Auto(SoundEventsEnum::Default, ObjectEnum::Unknown, 0.0f).Auto(SoundEventsEnum::Default, ObjectEnum::Vehicle_01, 0.0f);
    EXPECT_TRUE(empty.ListEvents().empty());
    EXPECT_EQ(empty.Reset().ListEvents().size(), 3u);
}

TEST(SoundEventsKit, MissingPurposeGivesNothingAndRepointingKeepsTheSelection) {
    const auto data = Collection(SoundEventsSelectionEnum::Default);
    // The collection holds only Hit, so this kit has no item behind it. First, Auto and isFilled
    // must all cope with that.
    SoundEventsKit lacking = data->Kit(SoundsCollectionEnum::Engine);
    EXPECT_EQ(lacking.First(), nullptr);
    EXPECT_TRUE(lacking.Auto(SoundEventsEnum::Default, ObjectEnum::Unknown, 0.0f).ListEvents().empty());
    EXPECT_FALSE(lacking.isFilled());

    SoundEventsKit kit = data->Kit(SoundsCollectionEnum::Hit);
    kit.Auto(SoundEventsEnum::Default, ObjectEnum::Unknown, 0.0f);
    // The collection has no Shot, so the kit's item becomes null while its selection still points
    // at event 0 of Hit. Replacing the purpose therefore does not narrow or clear what was
    // selected before.
    kit.Replace(SoundsCollectionEnum::Shot);
    EXPECT_EQ(Selected(kit, *data), (std::vector<int>{0}));
    EXPECT_EQ(kit.CollectionItem(), nullptr);
}

TEST(SoundsCollectionData, TryAndContains) {
    auto data = std::make_shared<SoundsCollectionData>();
    SoundsCollectionItem water;
    water.soundType = SoundsCollectionEnum::HitWater;
    data->soundsCollectionItemArray = {water};
    SoundsCollectionEnum found = SoundsCollectionEnum::Engine;
    const std::array hits{SoundsCollectionEnum::Hit, SoundsCollectionEnum::HitWater};
    // Try takes the first listed purpose that the collection holds: Hit is missing, so HitWater is
    // found. `found` starts as Engine, so a result that was never written would show.
    EXPECT_TRUE(data->Try(found, hits));
    EXPECT_EQ(found, SoundsCollectionEnum::HitWater);
    const std::array shots{SoundsCollectionEnum::Shot, SoundsCollectionEnum::Hit};
    // A failed search has to overwrite the HitWater left by the first call with None, so a caller
    // cannot go on with an old result.
    EXPECT_FALSE(data->Try(found, shots));
    EXPECT_EQ(found, SoundsCollectionEnum::None);

    // An empty list is contained in any existing collection, but not in a null one. Contains wants
    // every listed purpose, where Try is content with one: `hits` fails because Hit is missing.
    EXPECT_TRUE(SoundsCollectionData::Contains(data.get(), {}));
    EXPECT_FALSE(SoundsCollectionData::Contains(nullptr, {}));
    EXPECT_FALSE(SoundsCollectionData::Contains(data.get(), hits));
    const std::array waterOnly{SoundsCollectionEnum::HitWater};
    EXPECT_TRUE(SoundsCollectionData::Contains(data.get(), waterOnly));
    EXPECT_FALSE(SoundsCollectionData::ContainsAndFilled(data.get(), waterOnly)) << "no sound events";
    EXPECT_EQ(water.ToString(), "[Type = \"HitWater\"]");
}

class SoundEventsItemTest : public kr_test::EngineTest {};

TEST_F(SoundEventsItemTest, ApplyDrivesVolumeAndPitchOnly) {
    auto* source = engine::GameObject::Create("Sound")->AddComponent<audio::AudioSource>();
    SoundEventsItem item;
    item.soundRanges = {SoundRange{SoundRangeEnum::Volume, {0.2f, 0.6f}}, SoundRange{SoundRangeEnum::Pitch, {1.0f, 2.0f}},
                        SoundRange{SoundRangeEnum::PitchRandom, {0.0f, 0.1f}},
                        SoundRange{SoundRangeEnum::VolumeRandom, {0.0f, 0.1f}}};
    // The value 0.5 picks the middle of each range and 0.1 is added on top: volume is 0.2 + 0.5 x
    // 0.4 + 0.1 = 0.5, pitch is 1.0 + 0.5 x 1.0 + 0.1 = 1.6.
    item.ApplyAll(*source, 0.5f, 0.1f);
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
    EXPECT_FLOAT_EQ(source->pitch(), 1.6f);
    item.Apply(*source, SoundRangeEnum::Pitch, 2.0f, 0.0f);
    EXPECT_FLOAT_EQ(source->pitch(), 2.0f) << "the value is clamped to 0..1";
    // The item has no Distance range, and the volume set earlier must survive the call.
    item.Apply(*source, SoundRangeEnum::Distance, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
    EXPECT_FALSE(item.isFilled());
    // A list holding only a null clip counts as unfilled, just like an empty list.
    item.clips = {nullptr};
    EXPECT_FALSE(item.isFilled());
    EXPECT_EQ(item.AMG(), nullptr);
}

}  // namespace
