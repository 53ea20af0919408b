// The stored battle layout: the golden text of two agents, read back alike, a table of damaged
// layouts (each bad entry dropped with one line, the good ones kept), and the agent's three copies.
#include "src/hud/layout_editor/battle_interface_agent.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/json.h"
#include "platform/engine/json_text.h"
#include "platform/engine/prefs.h"
#include "platform/engine/transform.h"
#include "tests/testing/engine_fixture.h"

namespace {

using kr_test::EngineTest;

// Gives the tests a preference store opened on the fixture's own data directory, the storage that
// BattleInterfaceAgent::Save writes and Load reads. A test can therefore look at the raw text
// after Save, or plant a text of its own before Load.
class BattleInterfaceAgentTest : public EngineTest {
protected:
    engine::Prefs prefs{dataDir.Path()};
};

TEST_F(BattleInterfaceAgentTest, TwoAgentsAreStoredAsTheGoldenTextAndReadBack) {
    const std::vector<BattleInterfaceAgentRecord> agents = {{3, {10.5f, -20.0f}, {1.0f, 1.0f, 1.0f}},
                                                            {7, {0.1f, 300.0f}, {1.5f, 1.5f, 2.0f}}};
    BattleInterfaceAgent::Save(agents);
    const std::string stored = prefs.GetString(BattleInterfaceAgent::keySaveLoad);
    // The golden text goes through the reader and the writer, so number spelling is the writer's
    // on both sides. 0.10000000149011612 is 0.1f widened to double.
    const Json golden = JsonText::Read(R"([{"id":"3","PositionV2":{"x":10.5,"y":-20.0},"Scale":{"x":1.0,"y":1.0,"z":1.0}},)"
                                       R"({"id":"7","PositionV2":{"x":0.10000000149011612,"y":300.0},"Scale":{"x":1.5,"y":1.5,"z":2.0}}])");
    EXPECT_EQ(stored, JsonText::Write(golden));
    // Checked on the raw text, because a key order changed by the reader and writer would be the
    // same on both sides of the comparison above.
    EXPECT_EQ(stored.substr(0, 9), R"([{"id":"3)") << "the id first, as a string";

    engine::Prefs reread(dataDir.Path());  // flushed at once
    const std::vector<BattleInterfaceAgentRecord> back = BattleInterfaceAgent::Load();
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].id, 7);
    EXPECT_EQ(back[1].PositionV2Server.x, 0.1f) << "single precision survives the text";
    EXPECT_EQ(back[1].ScaleServer.z, 2.0f);
}

TEST_F(BattleInterfaceAgentTest, DamagedEntriesAreDroppedWithOneLineAndTheOthersKept) {
    // The one sound entry has id 5 and the damaged ones id 4 or none, so a wrong survivor shows by
    // its id.
    const std::string good = R"({"id":"5","PositionV2":{"x":1,"y":2},"Scale":{"x":1,"y":1,"z":1}})";
    struct Case {
        const char* name;
        std::string text;
        std::size_t kept;
        int errors = 1;
    };
    // The first two texts fail as a whole. In the next six the damage stands before the good
    // entry, so the loader has to carry on past it. An id written as a number is accepted without
    // an error.
    const Case cases[] = {
        {"not an array", R"({"id":"5"})", 0},
        {"unreadable", "[{", 0},
        {"an element that is no object", "[3, " + good + "]", 1},
        {"no scale", R"([{"id":"4","PositionV2":{"x":1,"y":2}}, )" + good + "]", 1},
        {"a scale of zero", R"([{"id":"4","PositionV2":{"x":1,"y":2},"Scale":{"x":0,"y":1,"z":1}}, )" + good + "]", 1},
        {"a negative scale", R"([{"id":"4","PositionV2":{"x":1,"y":2},"Scale":{"x":1,"y":-1,"z":1}}, )" + good + "]", 1},
        {"a text for a number", R"([{"id":"4","PositionV2":{"x":"a","y":2},"Scale":{"x":1,"y":1,"z":1}}, )" + good + "]", 1},
        {"no id", R"([{"PositionV2":{"x":1,"y":2},"Scale":{"x":1,"y":1,"z":1}}, )" + good + "]", 1},
        {"a number id", R"([{"id":5,"PositionV2":{"x":1,"y":2},"Scale":{"x":1,"y":1,"z":1}}])", 1, 0},
    };
    for (const Case& c : cases) {
        // Errors are counted exactly, so those of the case before must go first.
        log.Clear();
        prefs.SetString(BattleInterfaceAgent::keySaveLoad, c.text);
        const std::vector<BattleInterfaceAgentRecord> agents = BattleInterfaceAgent::Load();
        // Stops the test here on a wrong count, before agents[0] could be read from an empty list.
        ASSERT_EQ(agents.size(), c.kept) << c.name;
        if (c.kept == 1) {
            EXPECT_EQ(agents[0].id, 5) << c.name;
        }
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.errors) << c.name;
    }
    // A key that is absent gives an empty list.
    prefs.DeleteKey(BattleInterfaceAgent::keySaveLoad);
    EXPECT_TRUE(BattleInterfaceAgent::Load().empty());
}

TEST_F(BattleInterfaceAgentTest, TheThreeCopiesMoveBetweenTheTransform) {
    auto* agent = engine::GameObject::Create("Button")->AddComponent<BattleInterfaceAgent>();
    // The z of 5 is there to show that SetPositionV2 clears it.
    agent->transform()->SetLocalPosition({10.0f, 20.0f, 5.0f});
    agent->TakeDefaultState();
    agent->SetPositionV2({30.0f, 40.0f});
    EXPECT_EQ(agent->transform()->localPosition(), engine::Vector3(30.0f, 40.0f, 0.0f)) << "z becomes 0";
    agent->SetScale({2.0f, 2.0f, 2.0f});
    agent->OnSave();
    agent->SetPositionV2({0.0f, 0.0f});
    // Goes back to the values of OnSave, (30, 40), and not to the default (10, 20) that OnReset
    // brings back below.
    agent->OnExitDontSave();
    EXPECT_EQ(agent->PositionV2(), engine::Vector2(30.0f, 40.0f));
    agent->OnReset();
    EXPECT_EQ(agent->PositionV2(), engine::Vector2(10.0f, 20.0f));
    EXPECT_EQ(agent->Scale(), engine::Vector3::one());
}

}  // namespace
