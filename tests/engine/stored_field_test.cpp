/*
 * Reads C++ values from JSON through the field codecs and checks both the results and the error
 * lines. A codec gets a JSON value, the member to fill and a context that knows the file and the
 * place being read. On success it writes the member; on a mismatch it returns false, leaves the
 * member alone and logs one line with that place. Lists are more lenient: a bad element is logged,
 * but the rest of the list is still read.
 */
#include "platform/engine/stored_field.h"

#include <gtest/gtest.h>

#include "tests/testing/log_capture.h"

namespace engine {
namespace {

// The gap before 7 shows that the number itself is stored, not a position, and the one-byte type
// sets the range for numeric values.
enum class Mode : uint8_t { Off = 0, Slow = 1, Fast = 7 };

// Reads values alone: no objects, no assets.
class BareContext : public FieldReadContext {
public:
  // File and path become the start of each error line: "test.json: Root: Thing.field: ".
  BareContext() {
    SetFile("test.json");
    Path() = "Root: Thing.field";
  }
  GameObject* FindObject(int64_t) override { return nullptr; }
  Component* FindComponent(int64_t) override { return nullptr; }
  std::shared_ptr<Asset> LoadAsset(std::string_view, const std::type_info&) override { return nullptr; }
};

// T is deduced from the member passed in, so the variable's type picks the codec.
template <class T>
bool ReadText(std::string_view text, T& out, FieldReadContext& context) {
  return FieldCodec<T>::Read(Json::parse(text), out, context);
}

TEST(StoredFieldTest, ReadsEachTypeFromItsJsonForm) {
  kr_test::LogCapture log;
  BareContext context;
  bool flag = false;
  int32_t count = 0;
  int64_t big = 0;
  uint8_t small = 0;
  float ratio = 0;
  double precise = 0;
  std::string text;
  Vector3 position;
  Quaternion rotation;
  Color colour;
  std::vector<int32_t> ids;
  Mode mode = Mode::Off;
  EXPECT_TRUE(ReadText("true", flag, context));
  EXPECT_TRUE(ReadText("-12", count, context));
  // 2^53 + 1, the first whole number a double cannot hold: read through a double it would come out
  // as 9007199254740992.
  EXPECT_TRUE(ReadText("9007199254740993", big, context));
  EXPECT_TRUE(ReadText("255", small, context));
  EXPECT_TRUE(ReadText("2.5", ratio, context));
  // A whole number is accepted for a floating-point member; the reverse, 2.5 for an integer, is
  // refused below.
  EXPECT_TRUE(ReadText("3", precise, context));
  EXPECT_TRUE(ReadText("\"héllo\"", text, context));
  EXPECT_TRUE(ReadText("[1, 2, 3]", position, context));
  EXPECT_TRUE(ReadText("[0, 0.5, 0, 1]", rotation, context));
  EXPECT_TRUE(ReadText("[1, 0.5, 0.25, 1]", colour, context));
  EXPECT_TRUE(ReadText("[4, 5, 6]", ids, context));
  EXPECT_TRUE(ReadText("7", mode, context));
  EXPECT_TRUE(flag);
  EXPECT_EQ(count, -12);
  EXPECT_EQ(big, 9007199254740993LL);
  EXPECT_EQ(small, 255);
  EXPECT_FLOAT_EQ(ratio, 2.5f);
  EXPECT_DOUBLE_EQ(precise, 3.0);
  EXPECT_EQ(text, "héllo");
  EXPECT_FLOAT_EQ(position.z, 3.0f);
  EXPECT_FLOAT_EQ(rotation.y, 0.5f);
  EXPECT_FLOAT_EQ(colour.b, 0.25f);
  EXPECT_EQ(ids, (std::vector<int32_t>{4, 5, 6}));
  EXPECT_EQ(mode, Mode::Fast);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// One bad JSON text and the message expected after the file and place.
struct BadCase {
  const char* json;
  const char* logged;
};
// GoogleTest finds this function by its name and uses it to show the JSON text of a failing case
// instead of raw bytes.
void PrintTo(const BadCase& c, std::ostream* out) { *out << c.json; }

class StoredFieldBadValueTest : public ::testing::TestWithParam<BadCase> {};

// Every bad value leaves the member as it was and logs one line naming the file and the place.
TEST_P(StoredFieldBadValueTest, KeepsTheValueAndLogsThePlace) {
  kr_test::LogCapture log;
  BareContext context;
  // Each member starts with a value of its own, so any write to it would be seen.
  int32_t count = 41;
  uint8_t small = 42;
  float ratio = 43;
  Vector3 position{1, 2, 3};
  std::string text = "kept";
  bool flag = true;
  const Json value = Json::parse(GetParam().json);
  // The && chain stops at the first codec that refuses the value, so exactly one error line is
  // expected.
  const bool read = FieldCodec<int32_t>::Read(value, count, context) && FieldCodec<uint8_t>::Read(value, small, context) &&
                    FieldCodec<float>::Read(value, ratio, context) && FieldCodec<Vector3>::Read(value, position, context) &&
                    FieldCodec<std::string>::Read(value, text, context) && FieldCodec<bool>::Read(value, flag, context);
  EXPECT_FALSE(read);
  EXPECT_EQ(count, 41);
  EXPECT_EQ(small, 42);
  EXPECT_EQ(ratio, 43);
  EXPECT_EQ(position, (Vector3{1, 2, 3}));
  EXPECT_EQ(text, "kept");
  EXPECT_TRUE(flag);
  ASSERT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.ContainsPart(LogLevel::Error, std::string("test.json: Root: Thing.field: ") + GetParam().logged))
      << log.Entries()[0].text;
}

// 3000000000 is a valid JSON integer but lies above the int32_t maximum of 2147483647, so the
// message speaks of range, not of type.
INSTANTIATE_TEST_SUITE_P(Values, StoredFieldBadValueTest,
                         ::testing::Values(BadCase{"\"7\"", "expected an integer, got a string"},
                                           BadCase{"2.5", "expected an integer, got a fractional number"},
                                           BadCase{"3000000000", "3000000000 is out of range"},
                                           BadCase{"-3000000000", "-3000000000 is out of range"},
                                           BadCase{"null", "expected an integer, got null"},
                                           BadCase{"{}", "expected an integer, got an object"}));

TEST(StoredFieldTest, RangeIsThatOfTheMemberType) {
  kr_test::LogCapture log;
  BareContext context;
  uint8_t small = 1;
  // The nearest values outside uint8_t on either side; they must not wrap round to 0 or 255.
  EXPECT_FALSE(ReadText("256", small, context));
  EXPECT_FALSE(ReadText("-1", small, context));
  EXPECT_EQ(small, 1);
  Vector3 position;
  // A vector needs all three numbers: a short list and a list with one wrong element both fail as
  // a whole.
  EXPECT_FALSE(ReadText("[1, 2]", position, context));
  EXPECT_FALSE(ReadText("[1, \"2\", 3]", position, context));
  EXPECT_EQ(log.Count(LogLevel::Error), 4);
}

TEST(StoredFieldTest, BadListElementStaysDefaultAndKeepsItsIndex) {
  kr_test::LogCapture log;
  BareContext context;
  std::vector<int32_t> ids{9};
  // The read succeeds in spite of the bad element. It becomes 0 and keeps its slot, so 3 stays at
  // index 2, and the old 9 is gone.
  EXPECT_TRUE(ReadText("[1, \"x\", 3]", ids, context));
  EXPECT_EQ(ids, (std::vector<int32_t>{1, 0, 3}));
  EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "Thing.field[1]: expected an integer"));
  // A value that is no list at all is refused, and the three elements read before stay.
  EXPECT_FALSE(ReadText("5", ids, context));
  EXPECT_EQ(ids.size(), 3u);
}

TEST(StoredFieldTest, EnumTakesNamesOnlyWithALookup) {
  kr_test::LogCapture log;
  BareContext context;
  Mode mode = Mode::Off;
  // Without a lookup the context has no names to match, so only numbers are accepted.
  EXPECT_FALSE(ReadText("\"Slow\"", mode, context));
  EXPECT_EQ(mode, Mode::Off);
  const EnumLookup lookup = [](std::string_view name) -> std::optional<int64_t> {
    if (name == "Slow") return 1;
    if (name == "Fast") return 7;
    // The empty result marks an unknown name, which the codec reports as no member of the
    // enumeration.
    return std::nullopt;
  };
  context.SetEnum(&lookup);
  EXPECT_TRUE(ReadText("\"Slow\"", mode, context));
  EXPECT_EQ(mode, Mode::Slow);
  // Numbers are still accepted once a lookup is set.
  EXPECT_TRUE(ReadText("7", mode, context));
  EXPECT_EQ(mode, Mode::Fast);
  EXPECT_FALSE(ReadText("\"Medium\"", mode, context));
  // 300 does not fit the enum's one-byte type; it is refused rather than cut down to 44.
  EXPECT_FALSE(ReadText("300", mode, context));
  EXPECT_EQ(mode, Mode::Fast);
  EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "\"Medium\" is no member of the enumeration"));
  EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "enum value out of range"));
}

TEST(StoredFieldTest, AssetReferenceIsAPathObjectOrNull) {
  kr_test::LogCapture log;
  BareContext context;
  std::string path = "x";
  EXPECT_TRUE(ReadAssetPath(Json::parse(R"({"asset": "Common/Shell"})"), path, context));
  EXPECT_EQ(path, "Common/Shell");
  // Null is a valid reference to nothing: the read succeeds and clears the path that was there.
  EXPECT_TRUE(ReadAssetPath(Json(nullptr), path, context));
  EXPECT_EQ(path, "");
  // Refused in turn: a bare string, a path that is no string, an empty path, and an object without
  // the "asset" key. Each logs one error, four in all.
  for (const char* bad : {R"("Common/Shell")", R"({"asset": 3})", R"({"asset": ""})", R"({"ref": 1})"}) {
    EXPECT_FALSE(ReadAssetPath(Json::parse(bad), path, context)) << bad;
  }
  EXPECT_EQ(log.Count(LogLevel::Error), 4);
}

}  // namespace
}  // namespace engine
