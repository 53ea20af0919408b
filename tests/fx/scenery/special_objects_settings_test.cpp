/*
 * Checks the lookup from vehicle ids to lists of special objects, and two decisions such an object
 * makes: whether it is enabled and which transform it hangs from. Values outside the known enum
 * members are cast in on purpose, because they have to end in a fallback and a logged error.
 */
#include "src/fx/scenery/special_objects_settings.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "src/data/game_data.h"
#include "tests/testing/engine_fixture.h"

namespace {

using kr_test::EngineTest;

SpecialObject NamedObject(const char* bundleName) {
    SpecialObject object;
    object.bundleName = bundleName;
    return object;
}

TEST_F(EngineTest, TheFirstPairOfAVehicleWins) {
    SpecialObjectsSettings settings;
    // Vehicle 7 has two pairs. The lists are not merged: the first gives Antenna and Box, and Horn
    // is not reached.
    settings.objectsToVehicles = {{3, {NamedObject("Flag")}}, {7, {NamedObject("Antenna"), NamedObject("Box")}}, {7, {NamedObject("Horn")}}};
    const std::vector<SpecialObject>* objects = settings.GetObjectsByVehicleIdOrDefault(7);
    ASSERT_NE(objects, nullptr);
    ASSERT_EQ(objects->size(), 2u);
    EXPECT_EQ((*objects)[0].bundleName, "Antenna");
    // An id without a pair gives null and not an empty list, so callers have to test the pointer.
    EXPECT_EQ(settings.GetObjectsByVehicleIdOrDefault(9), nullptr);
}

TEST_F(EngineTest, ASpecialObjectIsEnabledAlwaysOrByItsOfferFlag) {
    // One flag is on and one is off, while autumn below is not listed at all; an unlisted key
    // counts as off.
    GameData::offerCheckboxes = {{"winter", true}, {"spring", false}};
    struct Case {
        SpecialObject::ActivationType type;
        const char* key;
        bool enabled;
    };
    // The last case uses a type outside the enum with winter, a key that is on, so its disabled
    // result can come only from the unknown type.
    for (const Case c : {Case{SpecialObject::ActivationType::AlwaysActive, "", true},
                         Case{SpecialObject::ActivationType::OfferCheckboxes, "winter", true},
                         Case{SpecialObject::ActivationType::OfferCheckboxes, "spring", false},
                         Case{SpecialObject::ActivationType::OfferCheckboxes, "autumn", false},
                         Case{static_cast<SpecialObject::ActivationType>(5), "winter", false}}) {
        SpecialObject object = NamedObject("Garland");
        object.activationType = c.type;
        object.activationKey = c.key;
        EXPECT_EQ(object.IsEnabled(), c.enabled) << c.key;
    }
    // The message names the object by its bundle name.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Unknown activation type '5'! Disabling 'Garland'."));
}

TEST_F(EngineTest, ASpecialObjectHangsFromItsParentAndAnUnknownOneFromTheRoot) {
    engine::Transform* root = engine::GameObject::Create("Root")->transform();
    engine::Transform* body = engine::GameObject::Create("Body")->transform();
    engine::Transform* turret = engine::GameObject::Create("Turret")->transform();
    SpecialObject object;
    // GetParent just picks one of the three transforms it is given, and nothing is attached here.
    // The value 9 matches no known parent and falls back to the root.
    const std::pair<SpecialObject::ParentType, engine::Transform*> cases[] = {
        {SpecialObject::ParentType::Root, root},
        {SpecialObject::ParentType::Body, body},
        {SpecialObject::ParentType::Turret, turret},
        {static_cast<SpecialObject::ParentType>(9), root}};
    for (const auto& [type, parent] : cases) {
        object.parentType = type;
        EXPECT_EQ(object.GetParent(root, body, turret), parent);
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Unknown parent type '9'! Root chosen."));
}

}  // namespace
