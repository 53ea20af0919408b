/*
 * Turns damage events into a coloured full-screen sprite, in three variants over one base. The
 * base subscribes, reads the payload, calls OnAnyHit for each valid hit and OnOwnHit only when the
 * victim is the local player. The variants keep their own fade state: DamageEffectScreen runs a
 * routine for the colour and uses Update for decay and hiding, while the other two do all their
 * fading in Update.
 */
#include "src/hud/controls/damage_effect_screen.h"

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/mathf.h"
#include "platform/engine/time.h"
#include "platform/ui/sliced_sprite.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/help_tools.h"
#include "src/data/game_titles.h"
#include "src/hud/shell/hud_event_check.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"

KR_COMPONENT(DamageEffectScreen, KR_FIELD(sprDamageEffectScreen), KR_FIELD(startColor), KR_FIELD(minEndColor),
             KR_FIELD(maxEndColor), KR_FIELD(fadingInSpeedRatio), KR_FIELD(minFadingOutSpeedRatio),
             KR_FIELD(maxFadingOutSpeedRatio), KR_FIELD(damageProgressDecreasingSpeed));
KR_COMPONENT(DamageEffectScreenAlt, KR_FIELD(sprDamageEffectScreen), KR_FIELD(startColor), KR_FIELD(endColor),
             KR_FIELD(maxDamageToArmorRatio), KR_FIELD(damageDecreasingSpeed));
KR_COMPONENT(DamageEffectScreenAltFixed, KR_FIELD(sprDamageEffectScreen), KR_FIELD(startColor), KR_FIELD(endColor),
             KR_FIELD(duration));

namespace {

// Zundrak, Lokmara, Ugrastan, Polvane, Quibbit: the reference firepower is the gun's.
constexpr std::int32_t kGunFirepowerTitles = 279;
// A newbie takes double damage; a hit on him measures against double the firepower.
constexpr float kNewbieDamageRatio = 2.0f;
constexpr float kRateTolerance = 0.000001f;

// Gives the divisor for a hit's strength, or nothing when the attacker or its data is unknown or
// the figure is not positive, so the caller never divides by zero. An attack of 500 against a
// newbie gives 1000, and a hit of 500 then has strength 0.5.
std::optional<float> ReferenceFirepower(std::int32_t attacker) {
    const auto found = BattleState::allVehicles.find(attacker);
    if (found == BattleState::allVehicles.end() || found->second == nullptr || found->second->data == nullptr) {
        return std::nullopt;
    }
    const TankData& record = *found->second->data;
    float reference = static_cast<float>(
        GameTitles::IsGame(static_cast<Game>(kGunFirepowerTitles)) ? record.attack : record.rocketAttack);
    const VehicleController* own = BattleState::MyVehicle();
    if (own != nullptr && own->data != nullptr && own->data->newbie) reference *= kNewbieDamageRatio;
    if (reference <= 0.0f) return std::nullopt;
    return reference;
}

// Yields 0 without an own vehicle or its data; DamageEffectScreenAlt then uses a colour ratio of
// 0.
float MaxArmorOfOwn() {
    const VehicleController* own = BattleState::MyVehicle();
    return own != nullptr && own->data != nullptr ? static_cast<float>(own->data->maxArmor) : 0.0f;
}

}  // namespace

void DamageScreenBase::Awake() {
    // Held from Awake to OnDestroy, not per activation. OnDestroy must pass the same event and
    // handler to end it.
    Dispatcher::Subscribe(EventId::TankDamageApplied, {this, &DamageScreenBase::OnDamageApplied},
                          Dispatcher::NORMAL_PRIORITY);
}

void DamageScreenBase::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::TankDamageApplied, {this, &DamageScreenBase::OnDamageApplied});
}

void DamageScreenBase::OnDamageApplied(EventId, EventInfo* info) {
    const std::optional<HudEventCheck::DamageApplied> hit = HudEventCheck::ReadDamageApplied(info);
    if (!hit) return;
    // Runs before the victim test, so DamageEffectScreen has its sprite shown by the time OnOwnHit
    // starts the flash.
    OnAnyHit();
    if (hit->victim == BattleState::MyPlayerId()) OnOwnHit(hit->damage, hit->attacker);
}

void DamageScreenBase::ShowSprite(bool shown) {
    if (sprDamageEffectScreen && sprDamageEffectScreen->gameObject()->activeSelf() != shown) {
        sprDamageEffectScreen->gameObject()->SetActive(shown);
    }
}

bool DamageScreenBase::SpriteShown() const {
    return sprDamageEffectScreen && sprDamageEffectScreen->gameObject()->activeSelf();
}

void DamageScreenBase::SetSpriteColor(engine::Color color) {
    if (sprDamageEffectScreen) sprDamageEffectScreen->SetColor(color);
}

void DamageEffectScreen::OnOwnHit(std::int32_t damage, std::int32_t attacker) {
    const std::optional<float> reference = ReferenceFirepower(attacker);
    if (!reference) {
        engine::Debug::LogWarning(
            fmt::format("DamageEffectScreen: no firepower of attacker {0}: the hit of {1} shows no flash", attacker, damage));
        return;
    }
    const float strength = static_cast<float>(damage) / *reference;
    // Strength adds up over hits, while the end colour comes from the latest hit alone. Hits of
    // 300 and 200 against a reference of 1000 give a progress of 0.5, less what drained between
    // them, and a colour 0.2 of the way to maxEndColor.
    damageProgress += strength;
    endColor = engine::Color::Lerp(minEndColor, maxEndColor, strength);
    // A hit during a flash starts no second routine. The running one reads endColor and
    // damageProgress every frame, so it picks up the new values.
    if (!isFading) StartRoutine(Flash());
}

engine::Routine DamageEffectScreen::Flash() {
    isFading = true;
    float p = 0.0f;
    while (p < 1.0f) {
        // At the default 40 per second and 60 frames per second, p grows by about 0.67 a frame, so
        // the flash is full after two frames.
        p += fadingInSpeedRatio * engine::Time::deltaTime();
        SetSpriteColor(engine::Color::Lerp(startColor, endColor, p));
        co_yield engine::NextFrame{};
    }
    while (p > 0.0f) {
        // The rate is worked out anew each frame from the current progress: with the defaults, 0
        // gives 10 per second and 0.5 gives 5.3. The clamp covers sums above 1 and the small
        // negative rest that Update can leave.
        const float rate =
            engine::Mathf::Lerp(maxFadingOutSpeedRatio, minFadingOutSpeedRatio, engine::Mathf::Clamp01(damageProgress));
        if (HelpTools::Approximately(rate, minFadingOutSpeedRatio, kRateTolerance)) damageProgress = 0.0f;
        p -= rate * engine::Time::deltaTime();
        SetSpriteColor(engine::Color::Lerp(startColor, endColor, p));
        co_yield engine::NextFrame{};
    }
    isFading = false;
    lastFadingTime = engine::Time::time();
}

void DamageEffectScreen::Update() {
    if (damageProgress > 0.0f) damageProgress -= damageProgressDecreasingSpeed * engine::Time::deltaTime();
    // The sprite stays active for DISACTIVATION_TIME after a flash. A hit on someone else also
    // shows it, and once that time has passed this line hides it again.
    if (!isFading && engine::Time::time() - lastFadingTime > DISACTIVATION_TIME && SpriteShown()) ShowSprite(false);
}

void DamageEffectScreenAlt::OnOwnHit(std::int32_t damage, std::int32_t) {
    ShowSprite(true);
    isFading = true;
    // Taken anew at each hit, so the scale follows the current maximum armour. A ratio of 0.25 and
    // an armour of 2000 give 500, so a first hit of 250 starts halfway to endColor.
    maxAccumulatedDamage = maxDamageToArmorRatio * MaxArmorOfOwn();
    accumulatedDamage += static_cast<float>(damage);
}

void DamageEffectScreenAlt::Update() {
    if (!isFading) return;
    // Tested before the drain, so the frame that takes the sum to zero or below still paints, and
    // the next one hides the sprite and ends the fade.
    if (accumulatedDamage <= 0.0f) {
        accumulatedDamage = 0.0f;
        isFading = false;
        ShowSprite(false);
        return;
    }
    accumulatedDamage -= damageDecreasingSpeed * engine::Time::deltaTime();
    const float ratio = maxAccumulatedDamage > 0.0f ? accumulatedDamage / maxAccumulatedDamage : 0.0f;
    SetSpriteColor(engine::Color::Lerp(startColor, endColor, ratio));
}

void DamageEffectScreenAltFixed::Awake() {
    // The base call makes the subscription; without it no hit would arrive.
    DamageScreenBase::Awake();
    // Update does nothing until a hit, so a sprite left active in the layout has to be hidden
    // here.
    ShowSprite(false);
}

void DamageEffectScreenAltFixed::OnOwnHit(std::int32_t damage, std::int32_t) {
    ShowSprite(true);
    isFading = true;
    maxAccumulatedDamage = static_cast<float>(damage);
    // Each hit starts again from the full colour, whatever its damage and however far the last
    // fade had come.
    accumulatedDamageRatio = 1.0f;
}

void DamageEffectScreenAltFixed::Update() {
    if (!isFading) return;
    if (accumulatedDamageRatio <= 0.0f) {
        accumulatedDamageRatio = 0.0f;
        isFading = false;
        ShowSprite(false);
        return;
    }
    // With a duration of 2 seconds the ratio is 0.75 after half a second, at any frame rate.
    accumulatedDamageRatio -= engine::Time::deltaTime() / duration;
    SetSpriteColor(engine::Color::Lerp(startColor, endColor, accumulatedDamageRatio));
}
