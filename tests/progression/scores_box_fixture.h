// The hangar's leaderboard box as its template makes it, for the box's tests: the content's
// resources, stored preferences in the test's folder, a player (id 7, "Me", level 10, no clan),
// leagues off, and the receipt of an answer run frame by frame on a host object. One per test.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/json.h"
#include "platform/engine/prefs.h"
#include "src/progression/scores_controller.h"
#include "tests/testing/engine_fixture.h"

namespace kr_test {

class ScoresBoxTest : public EngineTest {
protected:
    static constexpr int kOwnId = 7;

    ScoresBoxTest();
    ~ScoresBoxTest() override;

    // The box made from its template under a container, switched off as the manager leaves it.
    ScoresController* MakeBox();
    // Starts the receipt and runs frames until it completed; the frames it took (-1: never).
    int Receive(const Json& stats, int maxFrames = 5000);

    // A player row; `place` 0 leaves the place out.
    static Json PlayerRow(int id, int place, const std::string& countryCode = "GB");
    // {"name": name, "leaderBoard": rows}
    static Json Leaf(const std::string& name, Json rows);
    // A board of `rows` other players, with the own row at `ownPlace` (0: none).
    static Json Board(int rows, int ownPlace);

    std::unique_ptr<engine::Prefs> prefs;
    engine::GameObject* container = nullptr;
    engine::Behaviour* host = nullptr;
    ScoresController* box = nullptr;
};

}  // namespace kr_test
