/*
 * Builds the battle that the brain tests share and the bots that act in it. The constructor joins
 * a room, puts bot settings with fixed delays in the scene and makes the player's vehicle the own
 * one, so this is ready before a derived fixture spawns its bots. `MakeBot` then prepares a
 * vehicle without a brain, and `BringToLife` starts the brain once it has been attached. While a
 * bot drives, its brain's axes come back through `MovePlayer` as turns and steps.
 */
#include "tests/bots/brains/brain_fixture.h"

#include "platform/engine/game_object.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/net/network.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "src/battle/battle_controller.h"
#include "src/bots/bot_ai.h"
#include "src/core/misc_tools.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/vehicles/support/shell_bundle.h"

namespace brains_test {

namespace {

// Equal bounds leave a random draw one possible result, so the tests can count on exact times.
void Fixed(DelayRange& range, float value) { range = DelayRange{value, value}; }

}  // namespace

// Shots are counted when granted, so a refused attempt leaves the number as it was.
bool BrainBot::PrimaryFire() {
    if (primaryFireAnswer) ++shots;
    return primaryFireAnswer;
}

void BrainBot::MovePlayer() {
    // Off by default: a bot keeps its place and heading, whatever its axes say, until a test lets
    // it drive.
    if (!drives) return;
    engine::Transform& own = *transform();
    const float dt = engine::Time::deltaTime();
    // Turns before stepping, so the step follows the new heading. At full X and a frame of 0.02 s
    // the turn is 90 * 0.02 = 1.8 degrees.
    own.SetRotation(engine::Quaternion::AngleAxis(XAxisControl() * kTurnRate * dt, engine::Vector3::up()) *
                    own.rotation());
    const float step = YAxisControl() * kSpeed * dt;
    // The ray must look the way the bot moves, so it is flipped for reversing; the step itself
    // keeps its sign and needs no flip.
    const engine::Vector3 direction = step >= 0.0f ? own.forward() : -own.forward();
    // Starts half a unit up so that the ground is not taken for a wall, and looks one unit beyond
    // the step: 0.1 + 1 = 1.1 at full speed and 0.02 s. On a hit the whole step is dropped, while
    // the turn stays.
    if (!physics::Physics::Raycast(own.position() + engine::Vector3::up() * 0.5f, direction, std::fabs(step) + 1.0f,
                                   1 << 0)) {
        own.SetPosition(own.position() + own.forward() * step);
    }
}

BrainTest::BrainTest() {
    // A fixed seed makes the random draws repeat from run to run.
    MiscTools::random.Seed(7);
    Join(false);
    SetMode(1);
    settings = engine::GameObject::Create("BotSettings")->AddComponent<BotSettingsUG>();
    Fixed(settings->stopSqrDistanceToOtherVehicles, 100.0f);
    settings->stuckAngle = 10.0f;
    Fixed(settings->timesToStuck, 2.0f);
    Fixed(settings->timesToMoveBack, 1.0f);
    Fixed(settings->moveBackSpeeds, 1.0f);
    Fixed(settings->pathUpdateDelays, 1.0f);
    Fixed(settings->revengeDelays, 1.0f);
    Fixed(settings->revengeTimes, 5.0f);
    for (DelayRange* range : {&settings->findingPosDelaysTarget, &settings->findingPosDelaysFighter,
                              &settings->findingPosDelaysAgressor, &settings->findingPosDelaysTutorial,
                              &settings->findingTargetDelaysTarget, &settings->findingTargetDelaysFighter,
                              &settings->findingTargetDelaysAgressor, &settings->seekingBonusDelays}) {
        Fixed(*range, 3.0f);
    }
    player = Spawn(net::Network::LocalPlayer().ActorNumber, 2);
    player->data->country = "ru";
    player->transform()->SetPosition({0.0f, 0.0f, -50.0f});
    // The own vehicle's appearance preloads the title's shells.
    kr_test::OpenShellBundle(dataDir);
    Frames(1);
    MakeMine(player);
}

BrainBot* BrainTest::MakeBot(std::int32_t playerId, engine::Vector3 position, float yaw, std::int32_t teamId) {
    auto* bot = engine::GameObject::Create("Bot" + std::to_string(playerId))->AddComponent<BrainBot>();
    SetUpPlayerVehicle(*bot, playerId, teamId);
    bot->NetView().ViewId = playerId;
    bot->NetView().OwnerActorNr = 0;
    // Distinct countries, such as "c905", keep bots from being compatriots unless a test makes
    // them so.
    bot->data->country = "c" + std::to_string(playerId);
    bot->data->attack = 30;
    bot->transform()->SetPosition(position);
    bot->transform()->SetRotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
    bot->BodyMeshBounds = engine::Bounds({0.0f, 1.0f, 0.0f}, {3.0f, 2.0f, 5.0f});
    return bot;
}

void BrainTest::BringToLife(BrainBot& bot, BotBehaviours behaviour) {
    BotAI& brain = *bot.brain;
    // Has to come first, because before it the brain has no current behaviour for the handlers and
    // routines to work with.
    brain.Init(behaviour);
    brain.SubscribeHandlers();
    bot.StartRoutine(brain.DelayAndStartBot());
    brain.StartBotAICoroutines();
}

engine::GameObject* BrainTest::MakeBox(engine::Vector3 center, engine::Vector3 size, int layer) {
    engine::GameObject* box = engine::GameObject::Create("Box");
    box->SetLayer(layer);
    box->transform()->SetPosition(center);
    box->AddComponent<physics::BoxCollider>()->SetSize(size);
    return box;
}

int BrainTest::LinesWith(std::string_view fragment) const {
    int lines = 0;
    // Adds one per matching entry, however often the fragment occurs in it.
    for (const auto& entry : log.Entries()) lines += entry.text.find(fragment) != std::string::npos;
    return lines;
}

}  // namespace brains_test
