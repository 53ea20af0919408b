/*
 * Sets up the scene and wraps each vehicle event in a payload that lives on the stack for the
 * length of the call, so a handler must not keep the pointer it is given.
 */
#include "tests/fx/audio/vehicle_sound_fixture.h"

#include "platform/audio/audio_source.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/routine_helper.h"

namespace kr_test {

VehicleSoundTest::VehicleSoundTest() {
    // The bus and the routine runner come first, so that both exist by the time the audio
    // dispatcher and the vehicles wake.
    engine::GameObject::Create("Dispatcher")->AddComponent<Dispatcher>();
    engine::GameObject::Create("Routines")->AddComponent<RoutineHelper>();
    audioDispatcher = MakeDispatcher(MakeConfig());
    // All ten clips carry the same name and length, so tests tell them apart by pointer, as
    // PlayingInDispatcher does.
    for (auto* clip : {&clips.idleSound, &clips.accelerationSound, &clips.trackSound, &clips.reverseSound,
                       &clips.turretRotationSound, &clips.reloadingSound, &clips.machinegunReloadingSound,
                       &clips.agsReloadingSound, &clips.atgwReloadingSound, &clips.engineSound}) {
        *clip = Clip("clip", 2.0f);
    }
}

void VehicleSoundTest::SendI(EventId id, std::int32_t value) {
    EventInfo_I info(value);
    Dispatcher::SendLocalEvent(id, &info);
}

void VehicleSoundTest::SendII(EventId id, std::int32_t first, std::int32_t second) {
    EventInfo_II info(first, second);
    Dispatcher::SendLocalEvent(id, &info);
}

void VehicleSoundTest::Killed(std::int32_t victim) {
    // The killer, 99, is an id that no vehicle of these tests uses, so nobody present is credited
    // with the kill.
    EventInfo_III info(victim, 99, 0);
    Dispatcher::SendLocalEvent(EventId::TankKilled, &info);
}

int VehicleSoundTest::PlayingInDispatcher(const audio::AudioClipPtr& clip) const {
    int playing = 0;
    for (const auto& insert : audioDispatcher->audioSourceInserts) {
        if (insert->IsPlaying() && insert->source->clip() == clip) ++playing;
    }
    return playing;
}

}  // namespace kr_test
