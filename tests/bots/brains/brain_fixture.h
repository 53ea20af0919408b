// A master's battle for brain tests: this client is the room's master with its own vehicle, the
// title's bot settings in the scene with fixed ranges, and bot vehicles that drive themselves from
// their brain's axes (a kinematic step that a wall of the "Default" layer stops). One per test.
#pragma once

#include <memory>

#include "platform/engine/vector3.h"
#include "src/bots/bot_settings_ug.h"
#include "src/bots/brains/tank_bot_ai.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace brains_test {

class BrainBot : public kr_test::TestVehicle {
public:
    static constexpr float kSpeed = 5.0f;
    static constexpr float kTurnRate = 90.0f;

    float XAxisControl() override { return brain ? brain->XAxisControl() : 0.0f; }
    float YAxisControl() override { return brain ? brain->YAxisControl() : 0.0f; }
    bool FireButtonPressed() override { return brain && brain->FireButtonPressed(); }
    bool PrimaryFire() override;
    void StartBurst() override { burst = true; }
    void StopBurst() override { burst = false; }
    void TurretRotation() override {}
    // Turns by X, drives by Y unless a wall is within reach.
    void MovePlayer() override;

    bool drives = false;
    bool primaryFireAnswer = true;
    int shots = 0;
};

class BrainTest : public kr_test::VehicleTest {
protected:
    BrainTest();

    // A registered bot with a brain of `Brain` (not yet Init), facing +z at `position`, turned by `yaw`.
    template <class Brain = TankBotAI>
    BrainBot* SpawnBrainBot(std::int32_t playerId, engine::Vector3 position = {}, float yaw = 0.0f,
                            std::int32_t teamId = 1) {
        BrainBot* bot = MakeBot(playerId, position, yaw, teamId);
        bot->brain = std::make_unique<Brain>(*bot);
        return bot;
    }
    // Init with the behaviour, the handlers, the delayed start and the routines, as the controller does.
    static void BringToLife(BrainBot& bot, BotBehaviours behaviour);
    static BotAI& Brain(BrainBot& bot) { return *bot.brain; }
    // A static box collider (a wall or the ground), on the "Default" layer unless told.
    static engine::GameObject* MakeBox(engine::Vector3 center, engine::Vector3 size, int layer = 0);
    // Logged lines, of any level, that contain `fragment`.
    int LinesWith(std::string_view fragment) const;

    BotSettingsUG* settings = nullptr;
    kr_test::TestVehicle* player = nullptr;

private:
    BrainBot* MakeBot(std::int32_t playerId, engine::Vector3 position, float yaw, std::int32_t teamId);
};

}  // namespace brains_test
