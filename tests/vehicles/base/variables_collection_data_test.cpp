/*
 * Checks the tuning tables that map enum keys to floats, flags, vectors and ranges. A look-up
 * searches a collection's own array first and then follows its fallback link, and that chain may
 * be several collections long or even closed into a ring. A miss hands back the caller's default
 * and is written to the error log, so the fixture captures the log and the tests count or match
 * its lines. The last test fills a collection from its JSON form and reads it back through the
 * same look-ups.
 */
#include "src/vehicles/base/variables_collection_data.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/json.h"
#include "tests/testing/log_capture.h"

namespace {

using F = VariablesCollectionFloatEnum;
using B = VariablesCollectionBoolEnum;
using V = VariablesCollectionVector3Enum;
using R = VariablesCollectionRangeEnum;

// The fallback is held by a shared pointer, so a collection keeps its whole chain alive.
std::shared_ptr<VariablesCollectionData> Collection(std::vector<VariablesCollectionFloatItem> floats,
                                                    std::shared_ptr<VariablesCollectionData> fallback = nullptr) {
    auto c = std::make_shared<VariablesCollectionData>();
    c->floatsArray = std::move(floats);
    c->variablesCollectionData = std::move(fallback);
    return c;
}

// Reads plain fields only: no references, no assets.
class PlainFields : public engine::FieldReadContext {
public:
    // Null answers are enough here, because the JSON read through this context holds only numbers
    // and nested values.
    engine::GameObject* FindObject(int64_t) override { return nullptr; }
    engine::Component* FindComponent(int64_t) override { return nullptr; }
    std::shared_ptr<engine::Asset> LoadAsset(std::string_view, const std::type_info&) override { return nullptr; }
};

class TuningTest : public ::testing::Test {
protected:
    kr_test::LogCapture log;
};

TEST_F(TuningTest, LookupAndHasWalkTheWholeChain) {
    auto grand = Collection({{F::StepAccelX, 3.0f}});
    auto parent = Collection({{F::StepAccelY, 2.0f}, {F::ShotCorrection, 9.0f}}, grand);
    auto own = Collection({{F::ShotCorrection, 1.0f}}, parent);
    struct Case {
        F key;
        bool has;
        float value;
    };
    const Case cases[] = {
        {F::ShotCorrection, true, 1.0f},  // own value wins over the fallback's
        {F::StepAccelY, true, 2.0f},      // fallback
        {F::StepAccelX, true, 3.0f},      // fallback's fallback
        {F::Test1, false, -1.0f},         // nowhere: the default
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VariablesCollectionData::Has(own.get(), c.key), c.has) << EnumNames::Name(c.key);
        EXPECT_EQ(own->Item(c.key, -1.0f), c.value) << EnumNames::Name(c.key);
    }
    // Four keys were looked up and only Test1 was found nowhere, so one error is expected. Has
    // stays silent on a miss, and a value found further down the chain is not an error.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    // Has takes the collection as an argument, so a null one is a valid question with the answer
    // false.
    EXPECT_FALSE(VariablesCollectionData::Has(nullptr, F::ShotCorrection));
}

TEST_F(TuningTest, ACycleEndsTheWalk) {
    auto a = Collection({{F::StepAccelX, 1.0f}});
    auto b = Collection({}, a);
    // Closes the ring: b falls back to a, and a back to b.
    a->variablesCollectionData = b;
    EXPECT_TRUE(VariablesCollectionData::Has(b.get(), F::StepAccelX));
    // This key is in neither collection, so the search goes right round the ring. Without a stop
    // at a collection already visited it would never return.
    EXPECT_FALSE(VariablesCollectionData::Has(b.get(), F::StepAccelY));
    EXPECT_EQ(b->Item(F::StepAccelY, 4.0f), 4.0f);
    // Each collection owns the other through its shared pointer, so neither would be freed unless
    // one link is cut.
    a->variablesCollectionData = nullptr;  // let the pair go
}

TEST_F(TuningTest, FirstOfRepeatedKeysWinsAndAMissLogsTheItemAndKeyName) {
    auto c = Collection({{F::ForCamFarZ, 5.0f}, {F::ForCamFarZ, 6.0f}});
    EXPECT_EQ(c->Item(F::ForCamFarZ, 0.0f), 5.0f);
    c->Item(F::RotationSpeedQualifier, 0.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "<color=purple>[VariablesCollectionData] Error! VariablesCollectionFloatItem "
                             "\"RotationSpeedQualifier\" is null!</color>"));
    // The number 7 has no name in the enum, so the message shows the number itself in place of a
    // name.
    c->Item(static_cast<B>(7), false);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "VariablesCollectionBoolItem \"7\" is null!"));
}

TEST_F(TuningTest, VectorsRangesAndFlagArrays) {
    VariablesCollectionData c;
    c.vector3sArray = {{V::CenterOfMass, {0, -0.5f, 0.2f}}};
    c.rangesArray = {{R::CountGear, {1.0f, 5.0f}}};
    c.boolsArray = {{B::Log, true}, {B::ContinuousFire, false}, {B::Log, false}, {B::Test1, true}};
    EXPECT_EQ(c.Item(V::CenterOfMass).y, -0.5f);
    EXPECT_EQ(c.Item(V::Unknown_0001), engine::Vector3{});
    EXPECT_EQ(c.Item(V::Unknown_0001, {1, 2, 3}), (engine::Vector3{1, 2, 3}));
    // The result points into the collection's own array and is not a copy, so it holds only as
    // long as that array is not resized or replaced.
    EXPECT_EQ(c.Item(R::CountGear, nullptr), &c.rangesArray[0].rangeValue);
    EXPECT_EQ(c.Item(R::MaxTiltAngleX, nullptr), nullptr);
    const B keys[] = {B::ContinuousFire, B::Log};
    // The result follows the order of the collection, not of the keys, and keeps repeats: Log
    // true, ContinuousFire false, Log false, with Test1 skipped. Going key by key would give
    // false, true, false instead.
    EXPECT_EQ(c.GetArray(keys), (std::vector<bool>{true, false, false}));
}

TEST_F(TuningTest, ReadsFromItsAssetForm) {
    const auto* info = engine::ComponentRegistry::Find("VariablesCollectionData");
    ASSERT_NE(info, nullptr);
    VariablesCollectionData c;
    PlainFields context;
    // Enum keys are stored as numbers in the asset: 2 reads as TurretRotationSpeedQualifier and
    // 1100 as CountGear. Renumbering the enums would therefore change what existing assets mean.
    engine::ReadFields(*info, &c,
                       Json::parse(R"({"floatsArray": [{"floatType": 2, "floatValue": 0.05}],
                                       "rangesArray": [{"rangeType": 1100, "rangeValue": {"min": 1, "max": 4}}]})"),
                       context);
    EXPECT_EQ(c.Item(F::TurretRotationSpeedQualifier, 0.0f), 0.05f);
    EXPECT_EQ(c.Item(R::CountGear, nullptr)->max, 4.0f);
}

}  // namespace
