// A whole battle on the test range reported to the in-process devserver: the own tank's real shots
// and the damage they did reach the end of the battle's report.
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/web/web_service.h"
#include "src/battle/battle_controller.h"
#include "src/battle_state/shell_type.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/game_data.h"
#include "tests/bots/support/battle_scene.h"
#include "tests/server/support/server_fixture.h"
#include "tools/devserver/battle_routes.h"

namespace {

using kr_test::BattleScene;
using Json = nlohmann::ordered_json;

// The fixture keeps its own tally of shots, hits and damage from dispatcher events while the
// battle runs, so the test can hold the server's report against numbers that did not come from it.
class HeadlessBattleReportTest : public kr_test::EngineTest, public kr_test::DevServerClient {
protected:
    // EngineTest has to stay the first base, because DevServerClient and the scene are built from
    // its runtime and dataDir.
    HeadlessBattleReportTest() : DevServerClient(runtime, dataDir.Path()), scene(dataDir.Path() / "range", {}) {
        Dispatcher::Subscribe(EventId::MyTankShots, {this, &HeadlessBattleReportTest::OnShot}, 3);
        Dispatcher::Subscribe(EventId::TankDamageApplied, {this, &HeadlessBattleReportTest::OnDamageApplied}, 3);
    }
    ~HeadlessBattleReportTest() override {
        // The dispatcher holds a pointer to this fixture, so each handler goes before the fixture
        // does.
        Dispatcher::Unsubscribe(EventId::MyTankShots, {this, &HeadlessBattleReportTest::OnShot});
        Dispatcher::Unsubscribe(EventId::TankDamageApplied, {this, &HeadlessBattleReportTest::OnDamageApplied});
    }
    void TearDown() override {
        // The server's client was built on the engine's runtime, so the server stops before the
        // base takes the engine down.
        StopServer();
        EngineTest::TearDown();
    }

    void OnShot(EventId, EventInfo* info) {
        const auto* shot = dynamic_cast<EventInfo_I*>(info);
        // The comparison adds 1 or 0, so shots of other shell types and foreign payloads count
        // nothing.
        shots += shot != nullptr && shot->int1 == static_cast<std::int32_t>(ShellType::Usual);
    }
    // The armour the own shells took off others, as each victim applied it.
    void OnDamageApplied(EventId, EventInfo* info) {
        const auto* applied = dynamic_cast<EventInfo_U*>(info);
        if (applied == nullptr || applied->objects.size() < 3) return;
        const std::int32_t* victim = applied->objects[0].Get<std::int32_t>();
        const std::int32_t* damage = applied->objects[1].Get<std::int32_t>();
        const std::int32_t* attacker = applied->objects[2].Get<std::int32_t>();
        if (victim == nullptr || damage == nullptr || attacker == nullptr) return;
        // Own hits on others are summed: with own id 1, victim 4 and damage 30 add 30 and one hit,
        // while victim 1 or attacker 4 adds nothing.
        if (*attacker == BattleController::MyPlayerId() && *victim != *attacker) {
            givenDamage += *damage;
            ++damagingHits;
        }
    }
    const Json* End() {
        for (const devserver::BattleRoutes::Batch& batch : server->battle().Batches()) {
            for (const Json& event : batch.events) {
                if (event.value("path", std::string()) == "/battle/end") {
                    // The copy keeps the returned pointer valid apart from the server's batches;
                    // the next successful call overwrites it.
                    m_end = event;
                    return &m_end;
                }
            }
        }
        return nullptr;
    }

    BattleScene scene;
    int shots = 0;
    int givenDamage = 0;
    int damagingHits = 0;

private:
    Json m_end;
};

TEST_F(HeadlessBattleReportTest, TheEndOfTheBattleCarriesTheOwnTanksRealShots) {
    StartServer();
    // The game server's client belongs to the whole run, as the project context's objects do.
    for (engine::GameObject* root : engine::AllRootObjects()) engine::DontDestroyOnLoad(root);
    // Shorter than the 120 second limit of RunUntil below, which leaves 30 for the start and for
    // the report to arrive.
    GameData::battleDuration = 90.0f;
    ASSERT_EQ(scene.Open(), "");
    const bool ended = scene.RunUntil(
        [this] {
            web::WebService::Poll(1);
            return End() != nullptr;
        },
        120.0f);
    ASSERT_TRUE(ended) << "no /battle/end";
    ASSERT_EQ(server->battle().Starts().size(), 1u);
    const Json& stats = (*End())["stats"];
    EXPECT_GT(shots, 0);
    EXPECT_GT(damagingHits, 0) << "the pilot hit nothing in " << shots << " shots";
    EXPECT_EQ(stats.value("shoots", -1), shots) << stats.dump();
    // Hits may exceed the damaging ones but not the shots: with 40 shots and 12 damaging hits, 15
    // passes while 11 and 41 fail, and so does a missing count, read as -1.
    EXPECT_GE(stats.value("hits", -1), damagingHits) << stats.dump();
    EXPECT_LE(stats.value("hits", -1), shots) << stats.dump();
    EXPECT_EQ(stats.value("givenDamage", -1), givenDamage) << "each hit counted once, as the victims lost it";
}

}  // namespace
