/*
 * Keeps one running stay per bot, measured from the pose where the stay began and not from the
 * previous frame, so a slow drift ends it too.
 */
#include "tests/bots/support/bot_stillness.h"

#include <cmath>

#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "src/bots/bot_ai.h"
#include "src/bots/bot_settings.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "tests/bots/support/battle_scene.h"

namespace kr_test {

// The radius is compared with a plain distance, hence the root of the squared setting. With
// longest times of 3 s to stuck and 2 s to move back, the limit is 2 * 3 + 2 + 5 = 13 s.
BotStillness::BotStillness(const BotSettings& settings)
    : m_radius(std::sqrt(settings.stuckVelocitySqrMagnitude)),
      m_angle(settings.stuckAngle),
      m_limit(2.0f * settings.timesToStuck.Max() + settings.timesToMoveBack.Max() + 5.0f) {}

void BotStillness::Watch() {
    const float now = engine::Time::time();
    for (VehicleController* bot : BattleScene::Bots()) {
        const BotAI* brain = bot->GetBotAI();
        Stay& stay = m_stays[bot->data->playerId];
        const engine::Vector3 at = bot->transform()->position();
        const engine::Quaternion heading = bot->transform()->rotation();
        const bool counts = bot->IsAvailable() && !bot->IsExploded() && brain != nullptr &&
                            brain->CurrentState() != brain->StopState();
        if (!counts || !stay.watching || (at - stay.spot).magnitude() > m_radius * 0.5f ||
            engine::Quaternion::Angle(stay.heading, heading) > m_angle * 0.5f) {
            // A bot that does not count restarts its stay at each call, so time spent dead is not
            // added once it counts again; the longest stay so far is carried over.
            stay = {counts, at, heading, now, stay.longest, stay.longestAt};
        } else if (now - stay.since > stay.longest) {
            stay.longest = now - stay.since;
            stay.longestAt = at;
        }
    }
}

}  // namespace kr_test
