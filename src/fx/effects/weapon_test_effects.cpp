/*
 * Runs a looping preview of a shot on two timers: `_counter1` measures the flight and runs on
 * through the pause, `_counter2` only the pause. `_checkingHitEffectPlay` limits the hit to one
 * per flight, and `_respawn` carries the restart into the next frame. With the default times the
 * hit comes at about 5 s and the next flight at about 10 s.
 */
#include "src/fx/effects/weapon_test_effects.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref_field.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/render/particle_system.h"

KR_COMPONENT(test_WeaponFX, KR_FIELD(shellEffect), KR_FIELD(hitEffect), KR_FIELD(Speed), KR_FIELD(LifeTimeShell),
             KR_FIELD(DelayAfterDeath), KR_FIELD(PathVertical), KR_FIELD(PathHorizontal), KR_FIELD(PathMultiplier));
KR_COMPONENT(test_Mover, KR_FIELD(speed));
KR_COMPONENT(test_Object_Instantiate, KR_FIELD(obj));

namespace {

render::ParticleSystem* SystemOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponent<render::ParticleSystem>() : nullptr;
}

}  // namespace

void test_WeaponFX::Start() { _initPosition = transform()->position(); }

void test_WeaponFX::Update() {
    const float dt = engine::Time::deltaTime();
    _counter1 += dt;
    // Skipped on the first flight, whose origin comes from `Start` and for which nothing here
    // calls `Play`.
    if (_respawn) {
        _initPosition = transform()->position();
        if (render::ParticleSystem* shell = SystemOf(shellEffect)) shell->Play();
        if (auto* own = GetComponent<render::ParticleSystem>()) own->Play();
        _respawn = false;
    }
    // Runs before the shell is placed, so the hit appears where the shell was last drawn.
    if (_counter1 >= LifeTimeShell && !_checkingHitEffectPlay) Hit();
    if (_counter1 <= LifeTimeShell) {
        PlaceShell();
        return;
    }
    _counter2 += dt;
    if (_counter2 >= DelayAfterDeath) {
        _counter1 = 0.0f;
        _counter2 = 0.0f;
        _checkingHitEffectPlay = false;
        _respawn = true;
    }
}

void test_WeaponFX::PlaceShell() {
    if (!shellEffect) return;
    engine::Transform* shell = shellEffect->transform();
    // Computed from the origin each frame, not added to the last position, so the curve offset
    // below never accumulates. At speed 6 and 2.5 s the shell is 15 units out.
    shell->SetPosition(_initPosition + engine::Vector3::forward() * (Speed * _counter1));
    // Keeps a zero lifetime out of the divisions below.
    if (_counter1 > LifeTimeShell || LifeTimeShell <= 0.0f) return;
    _horizontalCurve = PathHorizontal.Evaluate(_counter1 / LifeTimeShell);
    _verticalCurve = PathVertical.Evaluate(_counter1 / LifeTimeShell);
    shell->SetPosition(shell->position() +
                       engine::Vector3{PathMultiplier.x * _horizontalCurve, PathMultiplier.y * _verticalCurve, 0.0f});
}

void test_WeaponFX::Hit() {
    // Set before the check for a shell, so a missing one does not bring the call back every frame.
    _checkingHitEffectPlay = true;
    if (!shellEffect) return;
    _hitPosition = shellEffect->transform()->position();
    if (hitEffect) hitEffect->transform()->SetPosition(_hitPosition);
    if (render::ParticleSystem* shell = SystemOf(shellEffect)) shell->Stop();
    if (render::ParticleSystem* hit = SystemOf(hitEffect)) hit->Play();
}

// Moves in the parent's space, and scales by frame time so the pace does not depend on the frame
// rate.
void test_Mover::Update() { transform()->SetLocalPosition(transform()->localPosition() + speed * engine::Time::deltaTime()); }
