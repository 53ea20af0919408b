// The full-screen flash of a hit on the own vehicle (`TankDamageApplied` from the victim's owner,
// priority 3). `DamageEffectScreen` flashes in and out in a colour between `minEndColor` and
// `maxEndColor` by the hit's strength (damage over the attacker's firepower), fading out slower the
// more recent strength has piled up; `DamageEffectScreenAlt` colours by a draining sum of damage
// against a share of the own armour; `DamageEffectScreenAltFixed` restarts a flash of fixed length
// at every hit. The title's interface carries one of them. Components; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "src/core/event_id.h"

namespace ui {
class SlicedSprite;
}
class EventInfo;

class DamageScreenBase : public engine::Behaviour {
public:
    engine::Ref<ui::SlicedSprite> sprDamageEffectScreen;
    engine::Color startColor = engine::Color::clear();

    void Awake() override;
    void OnDestroy() override;

protected:
    // A hit on the own vehicle.
    virtual void OnOwnHit(std::int32_t damage, std::int32_t attacker) = 0;
    // Any hit, before the victim is checked.
    virtual void OnAnyHit() {}
    void ShowSprite(bool shown);
    bool SpriteShown() const;
    void SetSpriteColor(engine::Color color);

private:
    void OnDamageApplied(EventId id, EventInfo* info);
};

class DamageEffectScreen : public DamageScreenBase {
public:
    static constexpr float DISACTIVATION_TIME = 1.5f;

    engine::Color minEndColor = engine::Color::clear();
    engine::Color maxEndColor = engine::Color::clear();
    float fadingInSpeedRatio = 40.0f;
    float minFadingOutSpeedRatio = 0.6f;
    float maxFadingOutSpeedRatio = 10.0f;
    float damageProgressDecreasingSpeed = 0.1f;

    bool IsFading() const { return isFading; }
    float DamageProgress() const { return damageProgress; }
    engine::Color EndColor() const { return endColor; }

    void Update() override;

protected:
    void OnAnyHit() override { ShowSprite(true); }
    void OnOwnHit(std::int32_t damage, std::int32_t attacker) override;

private:
    engine::Routine Flash();

    bool isFading = false;
    float damageProgress = 0.0f;
    float lastFadingTime = 0.0f;
    engine::Color endColor = engine::Color::clear();
};

class DamageEffectScreenAlt : public DamageScreenBase {
public:
    engine::Color endColor = engine::Color::clear();
    float maxDamageToArmorRatio = 0.0f;
    float damageDecreasingSpeed = 0.0f;

    void Update() override;

protected:
    void OnOwnHit(std::int32_t damage, std::int32_t attacker) override;

private:
    bool isFading = false;
    float maxAccumulatedDamage = 0.0f;
    float accumulatedDamage = 0.0f;
};

class DamageEffectScreenAltFixed : public DamageScreenBase {
public:
    engine::Color endColor = engine::Color::clear();
    float duration = 2.0f;

    void Awake() override;
    void Update() override;

protected:
    void OnOwnHit(std::int32_t damage, std::int32_t attacker) override;

private:
    bool isFading = false;
    float maxAccumulatedDamage = 0.0f;
    float accumulatedDamageRatio = 0.0f;
};
