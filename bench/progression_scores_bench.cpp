// Cost of the leaderboard box's work on an answer: regrouping a league-keyed answer of 4 leagues,
// 2 time spans, 6 areas and 100 rows per board (target under 5 ms), and setting up one player row
// from the content's row template on a page (target under 0.1 ms a row).
#include <memory>
#include <string>
#include <utility>

#include <benchmark/benchmark.h>

#include "platform/engine/game_object.h"
#include "platform/engine/object_template.h"
#include "platform/engine/resources.h"
#include "platform/engine/runtime.h"
#include "platform/engine/transform.h"
#include "platform/ui/scrollable_area.h"
#include "src/progression/scores_leagues_regroup.h"
#include "src/progression/scores_page_players.h"

namespace {

// Builds 4 x 2 x 6 boards of 100 rows, 4800 rows in all, nested as league, span, area. Scores fall
// as places rise, from 99999 for place 1 to 99900 for place 100.
Json LeagueAnswer() {
    Json answer = Json::object();
    for (const char* league : {"gold", "silver", "bronze", "none"}) {
        for (const char* span : {"week", "allTime"}) {
            for (const char* area : {"world", "country", "region", "city", "clans", "other"}) {
                Json rows = Json::array();
                for (int place = 1; place <= 100; ++place) {
                    rows.push_back({{"place", place}, {"id", place}, {"nickName", "Player" + std::to_string(place)},
                                    {"score", 100000 - place}, {"countryCode", "GB"}});
                }
                answer[league][span][area] = {{"name", area}, {"leaderBoard", std::move(rows)}};
            }
        }
    }
    return answer;
}

void BM_RegroupByLeague(benchmark::State& state) {
    const Json answer = LeagueAnswer();
    for (auto _ : state) {
        state.PauseTiming();
        // The regrouping consumes its argument, so each iteration needs a fresh answer. Copying
        // 4800 rows is not part of the cost being measured and happens with the clock stopped.
        Json copy = answer;
        state.ResumeTiming();
        benchmark::DoNotOptimize(RegroupScoresByLeague(std::move(copy)));
    }
}
BENCHMARK(BM_RegroupByLeague)->Unit(benchmark::kMillisecond);

void BM_PlayerRowSetUp(benchmark::State& state) {
    engine::Runtime runtime;
    // The root comes before the Load below, which names the template by a path relative to it.
    engine::Resources::SetRoot(KR_SOURCE_DIR "/content/resources");
    auto* area = engine::GameObject::Create("Area")->AddComponent<ui::ScrollableArea>();
    const auto row = engine::Resources::Load<engine::ObjectTemplate>("Ugrastan/GUIPrefabs/Hangar/ScoresItemPlayer");
    auto* page = ScoresPage::Create<ScoresPagePlayers>("world", *area, row, nullptr);
    page->PlaceKey = "world";
    const Json record = {{"place", 3}, {"id", 5}, {"nickName", "Player"}, {"score", 1200}, {"countryCode", "GB"}};
    int rows = 0;
    for (auto _ : state) {
        // The same record serves every row and is passed by address, so it has to outlive the
        // loop.
        page->AddItem(&record);
        // The page is emptied every 500 rows, so a row's cost does not depend on how many
        // iterations the library picks. Clearing and the frame run after it are kept off the
        // clock.
        if (++rows == 500) {
            state.PauseTiming();
            page->Clear();
            runtime.RunFrames(1, 0.02f);
            rows = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_PlayerRowSetUp)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
