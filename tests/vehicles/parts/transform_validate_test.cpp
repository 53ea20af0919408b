// The transform validation: the repaired position with its warning and report, the structure check
// of the configured title, and the static checks of rigid bodies, bounds and rays.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/bounds.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ray.h"
#include "platform/engine/transform.h"
#include "platform/physics/rigidbody.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/services/base/analytics_error_parameters.h"
#include "src/services/base/analytics_metrics.h"
#include "src/vehicles/parts/transform_validate.h"
#include "tests/testing/engine_fixture.h"

namespace {

struct RecordedReports : AnalyticsMetrics {
    // Keeps a copy of the report, so a test can check both the fields and how many reports were
    // sent.
    void LogError(const AnalyticsErrorParameters& report) override { reports.push_back(report); }
    std::vector<AnalyticsErrorParameters> reports;
};

class TransformValidateTest : public kr_test::EngineTest {
protected:
    TransformValidateTest() { UpwardLink<AnalyticsMetrics>::Install(&analytics); }
    // The link holds a bare pointer to a member of this fixture. It is cleared here, before the
    // member goes and the base fixture is torn down, so nothing can report through a dangling
    // pointer.
    ~TransformValidateTest() override { UpwardLink<AnalyticsMetrics>::Install(nullptr); }

    TransformValidate* Validated(TypeObjectValidate type) {
        auto* object = engine::GameObject::Create("Tank");
        auto* validate = object->AddComponent<TransformValidate>();
        validate->typeObjectValidate = type;
        return validate;
    }

    RecordedReports analytics;
};

TEST_F(TransformValidateTest, AnInvalidPositionGoesBackToTheLastValidOneWithAWarningAndAReport) {
    TransformValidate* validate = Validated(TypeObjectValidate::Vehicle);
    validate->transform()->SetPosition({1.0f, 2.0f, 3.0f});
    // This frame lets the component see a valid position. Without it there would be no (1, 2, 3)
    // to go back to.
    Frames(1);
    // One bad component is enough: the whole vector is restored, not just x.
    validate->transform()->SetPosition({NAN, 2.0f, 3.0f});
    Frames(1);
    EXPECT_EQ(validate->transform()->position(), (engine::Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Warning,
                                 "<color=orange>[Effects of errors are fixed][TransformValidate][FixedUpdate](Vehicle) "
                                 "Error transform position; Name Object=Tank</color>"));
    // A single report for the frame: once the fixed step has repaired the position, a later check
    // in the same frame finds nothing wrong.
    ASSERT_EQ(analytics.reports.size(), 1u);
    EXPECT_EQ(analytics.reports[0].type, AnalyticsErrorType::AABB);
    EXPECT_EQ(analytics.reports[0].script, "TransformValidate");
    EXPECT_EQ(analytics.reports[0].method, "FixedUpdate");  // the fixed steps come first
    EXPECT_EQ(analytics.reports[0].object, "Tank");
    EXPECT_EQ(analytics.reports[0].message, "Error transform position; (Type object=Vehicle)");

    // The type None switches the repair off, so the bad position must survive the frame. It is
    // tested with isnan because NaN compares unequal to everything, itself included.
    TransformValidate* unchecked = Validated(TypeObjectValidate::None);
    unchecked->transform()->SetPosition({NAN, 0.0f, 0.0f});
    Frames(1);
    EXPECT_TRUE(std::isnan(unchecked->transform()->position().x));
}

TEST_F(TransformValidateTest, AChildFarFromItsParentRemovesTheVehicleAfterThreeSeconds) {
    struct Row {
        float y;
        bool removed;
    };
    // The limit of 15 is inclusive: a child at 15.0 is accepted, and one at 15.01 costs the
    // vehicle its life.
    for (const Row row : {Row{15.0f, false}, Row{15.01f, true}}) {
        TransformValidate* validate = Validated(TypeObjectValidate::Vehicle);
        // A tracking reference, taken before the wait. It tests false once the object is
        // destroyed, whereas the raw `validate` pointer must not be used after that.
        const engine::Ref<engine::GameObject> vehicle(validate->gameObject());
        auto* body = engine::GameObject::Create("Body");
        body->transform()->SetParent(vehicle->transform(), false);
        auto* part = engine::GameObject::Create("Part");
        // The part sits two levels below the vehicle and its own parent is at the origin, so the
        // check has to go deeper than the direct children and measure the local position.
        part->transform()->SetParent(body->transform(), false);
        part->transform()->SetLocalPosition({0.0f, row.y, 0.0f});
        validate->GOStructureValidation();
        // The two waits straddle the three-second delay: at 2.9 s the vehicle still stands in both
        // rows, at 3.2 s the faulty one is gone.
        For(2.9f);
        EXPECT_TRUE(vehicle) << row.y;
        For(0.3f);
        EXPECT_EQ(!vehicle, row.removed) << row.y;
    }
    // Both rows share one recorder, so the single report also proves that the row at exactly 15
    // reported nothing.
    ASSERT_EQ(analytics.reports.size(), 1u);
    EXPECT_EQ(analytics.reports[0].type, AnalyticsErrorType::Instantiate);
    EXPECT_EQ(analytics.reports[0].message,
              "Error of gameobject structure; (Type object=Vehicle); Child name=Part; Child local position=(0.00, 15.01, 0.00)");

    GameData::SetCurrentGame(Game::Zundrak);  // other titles never check
    TransformValidate* validate = Validated(TypeObjectValidate::Vehicle);
    const engine::Ref<engine::GameObject> vehicle(validate->gameObject());
    auto* far = engine::GameObject::Create("Far");
    far->transform()->SetParent(vehicle->transform(), false);
    // At 100 units the child is far past the limit, and the 4 s wait is longer than the removal
    // delay, so survival can be due to the title alone.
    far->transform()->SetLocalPosition({100.0f, 0.0f, 0.0f});
    validate->GOStructureValidation();
    For(4.0f);
    EXPECT_TRUE(vehicle);
    // The current game is static state that outlives this test. It is put back so that later tests
    // run under the configured title.
    GameData::SetCurrentGame(Game::Ugrastan);
}

TEST_F(TransformValidateTest, TheStaticChecksFindAnyInvalidComponent) {
    auto* object = engine::GameObject::Create("Checked");
    engine::Bounds bounds({0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
    EXPECT_FALSE(TransformValidate::IsNaNinBounds(*object, bounds));
    // The centre stays valid: one bad component of the extents must be enough for the check to
    // answer true and log the warning.
    bounds.extents.y = NAN;
    EXPECT_TRUE(TransformValidate::IsNaNinBounds(*object, bounds));
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Warning, "[IsNaNinBounds] GameObject=Checked; Error bounds! bounds.center="));
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Warning, "bounds.min="));

    EXPECT_FALSE(TransformValidate::IsNaNinRay(*object, engine::Ray({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f})));
    // The direction is the same valid one as above, so the answer comes from the origin.
    EXPECT_TRUE(TransformValidate::IsNaNinRay(*object, engine::Ray({NAN, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f})));

    auto* body = object->AddComponent<physics::Rigidbody>();
    EXPECT_FALSE(TransformValidate::IsNaNinRigidbody(*object, *body));
}

}  // namespace
