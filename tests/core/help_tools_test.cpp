/*
 * Exercises the HelpTools helpers, from enum parsing, list comparison and input curves to angles,
 * colour codes, label clamping and setters over whole collections. Pure functions are tested
 * without a fixture; those working on labels and sprites use HelpToolsLabelTest, whose Label
 * builds a committed text mesh. Parse failures and null labels show up as logged errors, so some
 * tests inspect the captured log too. GameBundle keeps state for the whole process, which makes
 * its test depend on being the first to call it.
 */
#include "src/core/help_tools.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/application.h"
#include "platform/engine/game_object.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/text_mesh.h"
#include "src/core/game_state_lookup.h"
#include "src/core/upward_link.h"
#include "tests/testing/engine_fixture.h"
#include "tests/testing/log_capture.h"

namespace {

enum class Mode : std::int32_t { Unknown = 0, Deathmatch = 1, Team = 2 };
KR_ENUM_NAMES(Mode, Unknown, Deathmatch, Team)

enum class Signed : std::int32_t { Minus = -1, Zero = 0, Plus = 1 };
KR_ENUM_NAMES(Signed, Minus, Zero, Plus)

TEST(HelpToolsTest, TryParseToEnumTakesSingleNamesOnly) {
    kr_test::LogCapture log;
    Mode mode = Mode::Unknown;
    // The last argument makes matching ignore case, and the one before it turns on error logging.
    // A failed parse returns false and stores the fallback, as the second call shows with
    // Deathmatch.
    EXPECT_TRUE(HelpTools::TryParseToEnum("team", mode, Mode::Unknown, false, true));
    EXPECT_EQ(mode, Mode::Team);
    EXPECT_FALSE(HelpTools::TryParseToEnum("team", mode, Mode::Deathmatch, false, false));
    EXPECT_EQ(mode, Mode::Deathmatch);
    // Numbers and comma-separated names are refused even though 2 is the value of Team.
    EXPECT_FALSE(HelpTools::TryParseToEnum("2", mode, Mode::Unknown, false, true));
    EXPECT_FALSE(HelpTools::TryParseToEnum("Team, Deathmatch", mode, Mode::Unknown, false, true));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    // Logging is on for this call, so the check for zero errors has to come before it.
    EXPECT_FALSE(HelpTools::TryParseToEnum("", mode, Mode::Team, true, true));
    EXPECT_EQ(mode, Mode::Team);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Can't parse value  to enum of type Mode"));
    Signed s = Signed::Plus;
    EXPECT_FALSE(HelpTools::TryParseToEnum("x", s, true));
    EXPECT_EQ(s, Signed::Zero);  // lowest as unsigned: -1 is the largest
    EXPECT_EQ(HelpTools::GetParsedEnumValue("DEATHMATCH", Mode::Unknown, false, true), Mode::Deathmatch);
}

TEST(HelpToolsTest, CompareListsAsMultisets) {
    // abb and aab have the same length and the same distinct values, so telling them apart takes a
    // count per value. abb and bab differ in order alone and are equal.
    const std::vector<std::string> abb = {"a", "b", "b"}, bab = {"b", "a", "b"}, aab = {"a", "a", "b"}, none;
    EXPECT_TRUE(HelpTools::CompareLists(&abb, &bab));
    EXPECT_FALSE(HelpTools::CompareLists(&abb, &aab));
    EXPECT_TRUE(HelpTools::CompareLists(&none, &none));
    EXPECT_FALSE(HelpTools::CompareLists<std::string>(nullptr, &abb));
    // The difference is exactly 0.5, and a difference equal to the tolerance does not count as
    // approximate.
    EXPECT_FALSE(HelpTools::Approximately(1.0f, 1.5f, 0.5f));
    EXPECT_TRUE(HelpTools::IsEmptyCollection<std::vector<int>>(nullptr));
}

TEST(HelpToolsTest, ResponseCurveAndPower) {
    // A sensitivity of 0.5 leaves the input as it is. At 0 the result is the cube, 0.5 * 0.5 * 0.5
    // = 0.125, with the sign of the input kept. At 1 a full input gives 0.9807, not quite 1.
    EXPECT_EQ(HelpTools::ApplySensitivity(0.3f, 0.5f), 0.3f);
    EXPECT_FLOAT_EQ(HelpTools::ApplySensitivity(0.5f, 0.0f), 0.125f);
    EXPECT_FLOAT_EQ(HelpTools::ApplySensitivity(-0.5f, 0.0f), -0.125f);
    EXPECT_NEAR(HelpTools::ApplySensitivity(1.0f, 1.0f), 0.9807f, 1e-4);
    EXPECT_NEAR(HelpTools::ApplySensitivity(-1.0f, 1.0f), -0.9807f, 1e-4);
    // The power of 0 is a tiny positive double, which narrows to 0 in single precision.
    EXPECT_GT(HelpTools::PowerA(0.0, 0.3333333432674408), 0.0);
    EXPECT_LT(HelpTools::PowerA(0.0, 0.3333333432674408), 1e-30);
    EXPECT_EQ(HelpTools::ApplySensitivity(0.0f, 1.0f), 0.0f);
    // The exact power would be about 0.7937, so PowerA is an approximation and these values depend
    // on it. Putting std::pow in its place would fail here and change the response curve.
    EXPECT_NEAR(HelpTools::PowerA(0.5, 0.3333333432674408), 0.8140, 1e-4);
    EXPECT_NEAR(HelpTools::PowerA(3.7, 1.0), 3.7, 1e-6);
}

TEST(HelpToolsTest, Angles) {
    // A plain clamp would turn 350 into 80. The angle is taken as -10, which lies below the range,
    // so the lower limit comes back.
    EXPECT_EQ(HelpTools::ClampAngle(350, 10, 80), 10);
    EXPECT_EQ(HelpTools::ClampAngle(100, 10, 80), 80);
    EXPECT_EQ(HelpTools::ClampAngle(45, 10, 80), 45);
    using engine::Vector3;
    // Turning from forward to right about the up axis is positive, and the opposite turn is
    // negative.
    EXPECT_NEAR(HelpTools::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f, 1e-4);
    EXPECT_NEAR(HelpTools::AngleSigned(Vector3::right(), Vector3::forward(), Vector3::up()), -90.0f, 1e-4);
}

TEST(HelpToolsTest, ColourCodesAndTexts) {
    EXPECT_EQ(HelpTools::ToSpriteColorFormatString(engine::Color(1, 0, 0, 1), "^C"), "^CFF0000FF");
    EXPECT_EQ(HelpTools::ToSpriteColorFormatString(engine::Color(1, 1, 1, 1), "^C"), "^CFFFFFFFF");
    // Channels are written as red, green, blue, alpha. The fraction is cut, not rounded: 0.5 * 255
    // = 127.5 becomes 127, which is 7F.
    EXPECT_EQ(HelpTools::ToSpriteColorFormatString(engine::Color(0.5f, 0, 0, 0), ""), "7F000000");
    // Channels outside 0 to 1 are clamped first, so 2 gives FF and -1 gives 00 instead of spilling
    // into other digits.
    EXPECT_EQ(HelpTools::ToSpriteColorFormatString(engine::Color(2, -1, 0, 0), ""), "FF000000");
    // Just the first letter of the whole text is raised; the W of the second word goes down with
    // the rest.
    EXPECT_EQ(HelpTools::MakeFirstLetterBigAndSmallAnother("hELLO wORLD"), "Hello world");
    EXPECT_EQ(HelpTools::MakeFirstLetterBigAndSmallAnother(""), "");
}

class HelpToolsLabelTest : public kr_test::EngineTest {
protected:
    ui::TextMesh* Label(std::string_view text) {
        auto* label = engine::GameObject::Create("Label")->AddComponent<ui::TextMesh>();
        label->SetText(text);
        label->Commit();
        return label;
    }
    // Measures with the label itself, so the limits in the tests follow its font instead of fixed
    // numbers.
    static float Width(const ui::TextMesh& label, std::string_view text) {
        return label.GetEstimatedMeshBoundsForString(text).size().x;
    }
};

TEST_F(HelpToolsLabelTest, ClampLabelTextDropsWholeCharacters) {
    ui::TextMesh* label = Label("Hello world");
    int changes = 0;
    label->OnTextChanged += [&changes] { ++changes; };
    HelpTools::ClampLabelText(label, Width(*label, "Hello world") + 1.0f);
    EXPECT_EQ(label->text(), "Hello world");
    EXPECT_EQ(changes, 0);  // nothing dropped, nothing set

    // A text exactly as wide as the limit fits, so Hello stays. Six characters are dropped but the
    // text is set once, hence a single change event.
    HelpTools::ClampLabelText(label, Width(*label, "Hello"));
    EXPECT_EQ(label->text(), "Hello");
    EXPECT_EQ(changes, 1);
    HelpTools::ClampLabelText(label, 0.0f);
    EXPECT_EQ(label->text(), "");

    // Two-byte letters go whole, never leaving half a character.
    ui::TextMesh* russian = Label("Привет");
    HelpTools::ClampLabelText(russian, Width(*russian, "При"));
    EXPECT_EQ(russian->text(), "При");

    // A null label is reported in the log and otherwise ignored.
    HelpTools::ClampLabelText(nullptr, 10.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ClampLabelText. lbl is NULL!"));
}

TEST_F(HelpToolsLabelTest, CollectionSettersSkipAbsentAndDestroyed) {
    ui::TextMesh* first = Label("a");
    ui::TextMesh* gone = Label("b");
    std::vector<engine::Ref<ui::TextMesh>> labels = {first, nullptr, gone};
    // Destroyed after the list was filled, so the third entry refers to an object that is gone.
    // The setter has to pass over it as it does over the null entry.
    engine::Object::DestroyImmediate(gone->gameObject());
    HelpTools::SetTextToAllLabelsInCollection(labels, "same");
    EXPECT_EQ(first->text(), "same");

    auto collection = std::make_shared<ui::SpriteCollection>();
    collection->Add("one", {10, 10, 0});
    collection->Add("two", {20, 20, 0});
    auto* sprite = engine::GameObject::Create("Sprite")->AddComponent<ui::Sprite>();
    sprite->SetSprite(collection, "one");
    // The z of 5 tells the two scale setters apart: the one taking two floats leaves z alone,
    // while the one taking a vector replaces it.
    sprite->SetScale({1, 1, 5});
    std::vector<engine::Ref<ui::BaseSprite>> sprites = {nullptr, sprite};
    HelpTools::SetSpriteToAllSpritesInCollection(sprites, "two");
    HelpTools::SetColorToAllSpritesInCollection(sprites, engine::Color::red());
    HelpTools::SetScaleToAllSpritesInCollection(sprites, 2.0f, 3.0f);
    // Ids follow the order of adding from 0, so "two" is 1.
    EXPECT_EQ(sprite->spriteId(), 1);
    EXPECT_EQ(sprite->color(), engine::Color::red());
    EXPECT_EQ(sprite->scale(), engine::Vector3(2, 3, 5));  // z kept
    HelpTools::SetScaleToAllSpritesInCollection(sprites, engine::Vector3(4, 4, 4));
    EXPECT_EQ(sprite->scale(), engine::Vector3(4, 4, 4));

    const engine::Quaternion turn = engine::Quaternion::Euler(0, 90, 0);
    std::vector<engine::Ref<engine::Transform>> transforms = {sprite->transform(), nullptr};
    HelpTools::SetRotationToAllObjectsInCollection(transforms, turn);
    EXPECT_EQ(sprite->transform()->localRotation(), turn);
}

// GetColor and SetColor are all that the element setters need from their template argument, so no
// common base class is required.
struct Element {
    engine::Color color = engine::Color::white();
    engine::Color GetColor() const { return color; }
    void SetColor(engine::Color value) { color = value; }
};

TEST(HelpToolsTest, InterfaceElementSettersReplaceOnlyWhatTheySay) {
    Element element;
    element.color = {0.2f, 0.4f, 0.6f, 1.0f};
    std::vector<Element*> elements = {&element, nullptr};
    // The alpha setter reads the colour back and changes its last channel; the colour setter below
    // overwrites all four, including this 0.5.
    HelpTools::SetAlphaToAllInterfaceElementsInCollection<Element>(elements, 0.5f);
    EXPECT_EQ(element.color, engine::Color(0.2f, 0.4f, 0.6f, 0.5f));
    HelpTools::SetColorToAllInterfaceElementsInCollection<Element>(elements, engine::Color::green());
    EXPECT_EQ(element.color, engine::Color::green());
}

struct HelpPolvane : GameStateLookup {
    std::string_view Interface() const override { return "Polvane"; }
};

TEST(HelpToolsTest, GameBundlePrefixIsFixedOnFirstUse) {
    // This call settles the prefix while no lookup is installed. An earlier GameBundle call in the
    // same process, made with another answer in place, would fix a different prefix and break this
    // test.
    EXPECT_EQ(HelpTools::GameBundle("tutorials"), "ugrastan/tutorials");
    // The prefix is kept for the run even when the lookup answers otherwise later.
    HelpPolvane polvane;
    UpwardLink<GameStateLookup>::Install(&polvane);
    EXPECT_EQ(HelpTools::GameBundle("minimap"), "ugrastan/minimap");
    // polvane is a local, so the link must be cleared before it goes out of scope.
    UpwardLink<GameStateLookup>::Install(nullptr);
}

TEST(HelpToolsTest, OpenUrlGoesToThePlatform) {
    HelpTools::OpenURL("https://example.com/news");
    // Stops the test here when nothing was recorded, since back() on an empty container is
    // undefined.
    ASSERT_FALSE(engine::Application::OpenedURLs().empty());
    EXPECT_EQ(engine::Application::OpenedURLs().back(), "https://example.com/news");
}

}  // namespace
