/*
 * Builds the leaderboard box from its template and feeds it answers for the tests. The constructor
 * sets the resource root and the player before anything is loaded. MakeBox must come before
 * Receive, which runs the box's receipt as a routine on the host and counts frames until the box
 * reports completion. The static builders nest: PlayerRow fills Board, and Leaf wraps its rows.
 */
#include "tests/progression/scores_box_fixture.h"

#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/object_template.h"
#include "platform/engine/resources.h"
#include "src/data/profile_info.h"
#include "src/progression/leagues.h"

namespace kr_test {

namespace {

// Adds nothing of its own; it gives the receipt an object to run on other than the box, which
// MakeBox switches off.
class ReceiptHost : public engine::Behaviour {};

}  // namespace

ScoresBoxTest::ScoresBoxTest() {
    engine::Resources::SetRoot(KR_SOURCE_DIR "/content/resources");
    prefs = std::make_unique<engine::Prefs>(dataDir.Path());
    ProfileInfo::profileId = kOwnId;
    ProfileInfo::playerName = "Me";
    ProfileInfo::level = 10;
    ProfileInfo::clan = nullptr;
    Leagues::isEnabled = false;
    container = engine::GameObject::Create("ScoresBoxContainer");
    host = engine::GameObject::Create("Host")->AddComponent<ReceiptHost>();
}

ScoresBoxTest::~ScoresBoxTest() { Leagues::isEnabled = false; }

ScoresController* ScoresBoxTest::MakeBox() {
    const auto boxTemplate = engine::Resources::Load<engine::ObjectTemplate>("Ugrastan/GUIPrefabs/Hangar/ScoresBoxWrapper");
    if (!boxTemplate) return nullptr;
    engine::GameObject* made = engine::Instantiate(*boxTemplate, container->transform());
    made->SetActive(false);
    box = made->GetComponent<ScoresController>();
    return box;
}

int ScoresBoxTest::Receive(const Json& stats, int maxFrames) {
    host->StartRoutine(box->ScoresReceived(stats));
    // A frame always runs before the check, so the smallest count returned is 1.
    for (int frame = 1; frame <= maxFrames; ++frame) {
        Frames(1);
        if (box->IsScoresReceived()) return frame;
    }
    return -1;
}

Json ScoresBoxTest::PlayerRow(int id, int place, const std::string& countryCode) {
    Json row = {{"id", id}, {"nickName", id == kOwnId ? "Me" : "P" + std::to_string(id)}, {"score", 1000 - id}};
    if (place != 0) row["place"] = place;
    if (!countryCode.empty()) row["countryCode"] = countryCode;
    return row;
}

Json ScoresBoxTest::Leaf(const std::string& name, Json rows) { return {{"name", name}, {"leaderBoard", std::move(rows)}}; }

Json ScoresBoxTest::Board(int rows, int ownPlace) {
    Json list = Json::array();
    // Board(3, 2) yields the ids 101, 7 and 103 at places 1 to 3.
    for (int place = 1; place <= rows; ++place) list.push_back(PlayerRow(place == ownPlace ? kOwnId : 100 + place, place));
    return list;
}

}  // namespace kr_test
