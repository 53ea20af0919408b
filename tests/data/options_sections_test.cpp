/*
 * Checks how sections of the options document reach readers registered by name. A reader is
 * registered with OptionsSections, Load reads the document and calls it with its section, and the
 * tests look at what arrived and in which order. Registering nullptr under a name removes its
 * reader.
 */
#include "src/data/options_sections.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/data/support/options_fixture.h"

namespace {

// A consumer that exists only here: the game data knows neither it nor its section.
class TrophyRoom {
public:
    // Keeps a reference, so the vector must outlive the room; here it belongs to the fixture.
    explicit TrophyRoom(std::vector<std::string>& order) : m_order(order) {}
    // The registered reader captures this, so it has to be removed before the room is gone, or the
    // next Load would call into a destroyed object.
    ~TrophyRoom() { OptionsSections::Register("TrophyRoom", nullptr); }

    void Register() {
        OptionsSections::Register("TrophyRoom", [this](const Json& section) {
            m_order.push_back("TrophyRoom");
            sections.push_back(section);
        });
    }

    std::vector<Json> sections;

private:
    std::vector<std::string>& m_order;
};

class OptionsSectionsTest : public kr_test::OptionsTest {
protected:
    // Deliberately out of alphabetical order. Registration runs TrophyRoom, Zeppelins, Leagues,
    // Platoons, while the calls are expected sorted by name, so the two orders cannot be confused.
    static constexpr const char* kOthers[] = {"Zeppelins", "Leagues", "Platoons"};
    std::vector<std::string> order;
};

TEST_F(OptionsSectionsTest, ANewSectionReachesItsRegisteredReaderAfterTheGameDatasOwn) {
    TrophyRoom room(order);
    room.Register();
    for (const char* name : kOthers) {
        Register(name, [this, name](const Json&) {
            EXPECT_FALSE(GameData::localizationStamp.empty()) << name;  // the game data's own sections came first
            order.push_back(name);
        });
    }
    document["TrophyRoom"] = {{"shelves", 3}, {"glass", true}};

    ASSERT_TRUE(Load(document));
    ASSERT_EQ(room.sections.size(), 1u);
    EXPECT_EQ(room.sections[0], document["TrophyRoom"]);
    EXPECT_EQ(order, (std::vector<std::string>{"Leagues", "Platoons", "TrophyRoom", "Zeppelins"}));
}

TEST_F(OptionsSectionsTest, AnAbsentSectionArrivesEmptyAndARemovedReaderGetsNothing) {
    TrophyRoom room(order);
    room.Register();
    ASSERT_TRUE(Load(document));
    ASSERT_EQ(room.sections.size(), 1u);
    // The document has no such section, yet the reader is called once with an empty object, so
    // readers must cope with missing keys.
    EXPECT_EQ(room.sections[0], Json::object());

    OptionsSections::Register("TrophyRoom", nullptr);
    document["TrophyRoom"] = {{"shelves", 3}};
    ASSERT_TRUE(Load(document));
    EXPECT_EQ(room.sections.size(), 1u);
}

TEST_F(OptionsSectionsTest, AKeyPathReaderGetsOnlyWhatTheReadingHandsIt) {
    std::vector<Json> values;
    Register("TrophyRoom/shelves", [&](const Json& value) { values.push_back(value); });
    document["TrophyRoom"] = {{"shelves", 3}};
    ASSERT_TRUE(Load(document));
    // The document does hold TrophyRoom/shelves, but loading does not look up key paths by itself;
    // the value arrives only through Hand.
    EXPECT_TRUE(values.empty());

    OptionsSections::Hand("TrophyRoom/shelves", Json(4));
    // No reader is registered for this path, so the value is dropped quietly.
    OptionsSections::Hand("TrophyRoom/glass", Json(true));
    EXPECT_EQ(values, std::vector<Json>{Json(4)});
}

TEST_F(OptionsSectionsTest, AReaderThatFailsFailsTheOptions) {
    Register("TrophyRoom",
              [](const Json&) { throw std::runtime_error("TrophyRoom/shelves: no number"); });
    // The reader's exception passes through Load to the caller and is not turned into a false
    // result.
    EXPECT_THROW(Load(document), std::runtime_error);
}

}  // namespace
