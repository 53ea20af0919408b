/*
 * Covers a server row's ping and its looks. A sample is read from the offline network's region
 * table, the row averages its samples, and the light turns a ping into a state. One fixture builds
 * the row from bare components, the other instantiates the title's template and looks at which
 * parts are active. The network's offline settings are static, so both fixtures reset them when
 * they are destroyed.
 */
#include "src/startup/server_chooser_button.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/object_template.h"
#include "platform/engine/resources.h"
#include "platform/engine/transform.h"
#include "platform/net/network.h"
#include "src/gui/param_dict.h"
#include "src/gui/widgets/activation_script.h"
#include "src/startup/ping_indicator.h"
#include "tests/testing/engine_fixture.h"

namespace {

class ServerRowTest : public kr_test::EngineTest {
protected:
    ServerRowTest() {
        engine::GameObject* object = engine::GameObject::Create("Row");
        row = object->AddComponent<ChooseServerButton>();
        light = object->AddComponent<PingIndicator>();
        helper = object->AddComponent<ActivationScript>();
        // The light picks states 1 to 3 in these tests, so the list needs four entries, index 0
        // included.
        helper->states.resize(4);
        light->helper = helper;
        row->pingIndicator = light;
        row->SetRegion("eu");
        net::Network::SetOfflineMode(true);
    }
    ~ServerRowTest() override { net::Network::Reset(); }
    // Takes one sample: the row looks up its own region in the table set just before, so a row
    // with another region or none is not served by "eu".
    void Sample(int ping) {
        net::Network::SetOfflineRegions({{"eu", ping}});
        row->SetPing();
    }

    ChooseServerButton* row = nullptr;
    PingIndicator* light = nullptr;
    ActivationScript* helper = nullptr;
};

TEST_F(ServerRowTest, AveragesTheLastTenSamplesTruncated) {
    EXPECT_EQ(row->Ping(), ChooseServerButton::kNoPing);
    Sample(100);
    Sample(101);
    // (100 + 101) / 2 is 100.5, cut to 100.
    EXPECT_EQ(row->Ping(), 100);
    for (int i = 0; i < 9; ++i) Sample(200);  // the eleventh sample drops the first (100)
    // 1901 / 10 is cut to 190. Had the first sample stayed, 2001 / 11 would give 181.
    EXPECT_EQ(row->Ping(), (101 + 9 * 200) / 10);
}

TEST_F(ServerRowTest, LightFollowsTheThresholds) {
    struct Case {
        int ping;
        int state;
    };
    // The pings sit on both sides of each bound: up to 100 is state 1, 101 to 250 is state 2, and
    // from 251 on it is state 3.
    for (const Case c : {Case{100, 1}, Case{101, 2}, Case{250, 2}, Case{251, 3}}) {
        light->SetPing(c.ping);
        EXPECT_EQ(helper->State(), c.state) << c.ping;
    }
}

TEST_F(ServerRowTest, RowWithoutRegionTakesNoSample) {
    row->SetRegion(std::nullopt);
    Sample(50);
    EXPECT_EQ(row->Ping(), ChooseServerButton::kNoPing);
}

// The title's row template: the ping shows only once a sample arrived, the recommended mark only
// while recommended.
class ServerRowTemplateTest : public kr_test::EngineTest {
protected:
    ~ServerRowTemplateTest() override { net::Network::Reset(); }
};

TEST_F(ServerRowTemplateTest, LooksFollowThePingAndTheRecommendation) {
    engine::Resources::SetRoot(std::filesystem::path(KR_SOURCE_DIR) / "content" / "resources");
    const auto rowTemplate = engine::Resources::Load<engine::ObjectTemplate>("Ugrastan/GUIPrefabs/Loading/ChooseServerButtonUG");
    ASSERT_NE(rowTemplate, nullptr);
    engine::GameObject* object = engine::Instantiate(*rowTemplate);
    ChooseServerButton* row = object->GetComponent<ChooseServerButton>();
    ASSERT_NE(row, nullptr);
    net::Network::SetOfflineMode(true);
    row->Initialize({Http::Server(WorldRegion::Europe, "https", "localhost:1", "e"), ParamDict()});
    const auto part = [object](std::string_view path) {
        engine::Transform* found = object->transform()->Find(path);
        return found != nullptr ? found->gameObject() : nullptr;
    };
    engine::GameObject* pingShown = part("InfoReceived/PingShown");
    engine::GameObject* mark = part("Recommended/RecommendedMark");
    ASSERT_NE(pingShown, nullptr);
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(pingShown->activeInHierarchy());

    row->SetRegion("eu");
    // 40 is below the light's first bound of 100, so its "Good" part is the one to show.
    net::Network::SetOfflineRegions({{"eu", 40}});
    row->SetPing();
    EXPECT_TRUE(pingShown->activeInHierarchy());
    EXPECT_TRUE(part("PingIndicator/Good")->activeInHierarchy());

    EXPECT_FALSE(mark->activeInHierarchy());
    row->SetIsRecommended(true);
    EXPECT_TRUE(mark->activeInHierarchy());
    row->SetIsRecommended(false);
    EXPECT_FALSE(mark->activeInHierarchy());
}

}  // namespace
