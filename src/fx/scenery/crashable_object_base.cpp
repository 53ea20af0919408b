/*
 * Holds the once-only crash switch and the helpers that scenery variants share. Crash and Restore
 * change the mark first and then hand the visible work to the variant's overrides, which can call
 * PlayCrashFeedback for sound and effects. CrashedPose works in two steps: Detach fills it, and
 * Reattach relies on what an earlier Detach stored.
 */
#include "src/fx/scenery/crashable_object_base.h"

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "src/core/misc_tools.h"
#include "src/data/settings.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/fx/effects/effect_pool_dispatcher.h"

void CrashableObjectBase::Crash(physics::Collider* collider) {
    if (isCrashed) return;
    // Set before the override runs, so a Crash call arriving from inside CrashItself returns at
    // once.
    isCrashed = true;
    CrashItself(collider);
}

void CrashableObjectBase::Restore() {
    isCrashed = false;
    RestoreItself();
}

void CrashableObjectBase::PlayCrashFeedback(float soundVolume, const std::vector<audio::AudioClipPtr>& sounds,
                                            const std::vector<TemplatePtr>& particlePrefabs,
                                            engine::Transform* effectPoint) {
    if (!sounds.empty()) {
        const audio::AudioClipPtr& clip = sounds[static_cast<size_t>(MiscTools::random.Next(static_cast<std::int32_t>(sounds.size())))];
        if (clip == nullptr) {
            WarnMissing("Missing AudioClip reference!");
        } else {
            // The three factors multiply: a player setting of 0.8 and a soundVolume of 1 give 0.8
            // * 0.5 * 1 = 0.4.
            AudioDispatcher::PlayClipAtPosition(clip, Settings::SoundVolume() * SOUND_VOLUME_RATIO * soundVolume,
                                                AudioSourceInsert::Channel::Crash, transform()->position(), nullptr,
                                                false);
        }
    }
    const engine::Vector3 position = effectPoint != nullptr ? effectPoint->position() : transform()->position();
    const engine::Quaternion rotation = effectPoint != nullptr ? effectPoint->rotation() : engine::Quaternion::identity();
    for (const TemplatePtr& effect : particlePrefabs) {
        if (effect == nullptr) {
            WarnMissing("Missing effect prefab reference!");
            continue;
        }
        EffectPoolDispatcher::GetFromPool(effect, position, rotation, false, nullptr, false);
    }
}

void CrashableObjectBase::WarnMissing(const char* what) const {
    engine::Debug::LogWarning(fmt::format("{0} Path: '{1}'.", what, MiscTools::GetFullTransformName(transform())));
}

void CrashedPose::Detach(engine::Transform& moved, engine::Transform* newParent) {
    position = moved.position();
    rotation = moved.rotation();
    // The parent has to be read before SetParent replaces it.
    parent = moved.parent();
    moved.SetParent(newParent, true);
}

void CrashedPose::Reattach(engine::Transform& moved) const {
    // The parent is set first and the world pose after it, so the object ends at the remembered
    // pose even if that parent has moved since.
    moved.SetParent(parent.Get(), true);
    moved.SetPosition(position);
    moved.SetRotation(rotation);
}
