// The map's bonus points: numbers from the names' digits, a repeated number left out, free points
// drawn uniformly, none when all are taken, point 0 freed and drawn again.
#include "src/weapons/bonus_points.h"

#include <set>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "tests/testing/engine_fixture.h"

namespace {

class BonusPointsTest : public kr_test::EngineTest {
protected:
    // Builds the points in the given order at x = 0, 1, 2 and so on, so a position tells which
    // child a number came from. The root is activated last, when all the children are there to be
    // read.
    void Map(std::initializer_list<const char*> names) {
        engine::GameObject* root = engine::GameObject::Create("BonusPoints");
        root->SetActive(false);
        float x = 0;
        for (const char* name : names) {
            engine::GameObject* point = engine::GameObject::Create(name);
            point->transform()->SetParent(root->transform());
            point->transform()->SetPosition({x++, 0, 0});
        }
        root->AddComponent<BonusPoints>();
        root->SetActive(true);
    }
    static std::set<std::int32_t> Keys() {
        std::set<std::int32_t> keys;
        for (const auto& [key, point] : BonusPoints::Points()) keys.insert(key);
        return keys;
    }
};

TEST_F(BonusPointsTest, TheNamesDigitsNumberThePointsAndARepeatIsLoggedAndLeftOut) {
    // The digits are read as one number, so "Point12" gives 12 and "Spot07" gives 7. The first
    // "Point2" lies at x = 1 and the repeat at x = 4; the check on x below shows that the first
    // one is kept.
    Map({"Point1", "Point2", "Point12", "Spot07", "Point2"});
    EXPECT_EQ(Keys(), (std::set<std::int32_t>{1, 2, 7, 12}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Invalid bonus point number (2)"));
    EXPECT_FLOAT_EQ(BonusPoints::Points().at(2)->position().x, 1.0f);
}

TEST_F(BonusPointsTest, OnlyFreePointsAreDrawnAndWithNoneFreeThereIsNoPoint) {
    Map({"Point1", "Point2", "Point3"});
    BonusPoints::LockPoint(1);
    BonusPoints::LockPoint(3);
    // Twenty draws make it very unlikely that a draw which ignored the locks would hit point 2
    // each time.
    for (int i = 0; i < 20; ++i) {
        std::int32_t number = -1;
        const auto place = BonusPoints::GetRandomPoint(number);
        ASSERT_TRUE(place.has_value());
        EXPECT_EQ(number, 2);
        EXPECT_FLOAT_EQ(place->x, 1.0f);
    }
    BonusPoints::LockPoint(2);
    std::int32_t number = -1;
    EXPECT_FALSE(BonusPoints::GetRandomPoint(number).has_value());
    // A failed draw leaves the caller's number as it was.
    EXPECT_EQ(number, -1);
}

TEST_F(BonusPointsTest, PointZeroIsFreedAndDrawnAgain) {
    Map({"Point0", "Point1"});
    BonusPoints::LockPoint(1);
    std::int32_t number = -1;
    ASSERT_TRUE(BonusPoints::GetRandomPoint(number).has_value());
    EXPECT_EQ(number, 0);
    BonusPoints::LockPoint(0);
    EXPECT_FALSE(BonusPoints::GetRandomPoint(number).has_value());
    BonusPoints::UnlockPoint(0);
    // Reset so that the 0 left by the first draw cannot satisfy the check below.
    number = -1;
    ASSERT_TRUE(BonusPoints::GetRandomPoint(number).has_value());
    EXPECT_EQ(number, 0);
}

// No map is built here. A lock is recorded all the same, but unlocking leaves it in place while
// there are no points.
TEST_F(BonusPointsTest, UnlockingWithoutTheMapsPointsDoesNothing) {
    BonusPoints::LockPoint(4);
    BonusPoints::UnlockPoint(4);
    EXPECT_EQ(BonusPoints::Occupied(), std::vector<std::int32_t>{4});
}

}  // namespace
