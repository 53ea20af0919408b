/*
 * Swaps an intact object for a crashed counterpart and back. Both variants go through ReplaceWith
 * on a crash and PutBack on a restore, and beforeCrash carries the counterpart's former place from
 * one to the other. The random variant also keeps its pick in crashObject, so a restore undoes the
 * one that was shown.
 */
#include "src/fx/scenery/crashable_object_replace.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/ref_field.h"
#include "platform/engine/transform.h"
#include "src/core/misc_tools.h"

KR_COMPONENT(CrashableObjectReplace, KR_FIELD(crashObject), KR_FIELD(soundVolume), KR_FIELD(sounds),
             KR_FIELD(particlePrefabs), KR_FIELD(effectPoint));
KR_COMPONENT(CrashableObjectReplaceRandom, KR_FIELD(crashObjects), KR_FIELD(soundVolume), KR_FIELD(sounds),
             KR_FIELD(particlePrefabs), KR_FIELD(effectPoint), KR_FIELD(maxRandomRotationAngle));

namespace {

constexpr const char* kMissingCrashObject = "Missing crashObject prefab reference!";

// Hides `self` and shows `crashed` where it stood; false (with the object hidden) without one.
bool ReplaceWith(engine::Transform* crashed, CrashedPose& pose, engine::Transform& self) {
    if (crashed == nullptr) {
        self.gameObject()->SetActive(false);
        return false;
    }
    // Detaching comes before self is deactivated: a counterpart that is a child of self would
    // otherwise be hidden with it. Under self's parent it becomes a sibling.
    pose.Detach(*crashed, self.parent());
    self.gameObject()->SetActive(false);
    crashed->gameObject()->SetActive(true);
    return true;
}

void PutBack(engine::Transform* crashed, const CrashedPose& pose, engine::Transform& self) {
    self.gameObject()->SetActive(true);
    // By now self is visible again, so a crash that had no counterpart to show is undone too.
    if (crashed == nullptr) return;
    crashed->gameObject()->SetActive(false);
    pose.Reattach(*crashed);
}

}  // namespace

void CrashableObjectReplace::CrashItself(physics::Collider*) {
    if (!ReplaceWith(crashObject.Get(), beforeCrash, *transform())) {
        // The object is already hidden here; it vanishes with a warning and without sound or
        // effects.
        WarnMissing(kMissingCrashObject);
        return;
    }
    PlayCrashFeedback(soundVolume, sounds, particlePrefabs, effectPoint.Get());
}

void CrashableObjectReplace::RestoreItself() { PutBack(crashObject.Get(), beforeCrash, *transform()); }

void CrashableObjectReplaceRandom::CrashItself(physics::Collider*) {
    // An empty list gives null and takes the missing-object path below, so Next is not asked to
    // pick from nothing.
    crashObject = crashObjects.empty()
                      ? nullptr
                      : crashObjects[static_cast<size_t>(MiscTools::random.Next(static_cast<std::int32_t>(crashObjects.size())))];
    if (!ReplaceWith(crashObject.Get(), beforeCrash, *transform())) {
        WarnMissing(kMissingCrashObject);
        return;
    }
    // This replaces the whole local rotation, so it has to follow ReplaceWith, where Detach
    // records the old one. With the default maximum of 0 the counterpart ends unturned relative to
    // its new parent.
    crashObject->SetLocalRotation(
        engine::Quaternion::AngleAxis(engine::Random::Range(0.0f, maxRandomRotationAngle), engine::Vector3::up()));
    PlayCrashFeedback(soundVolume, sounds, particlePrefabs, effectPoint.Get());
}

void CrashableObjectReplaceRandom::RestoreItself() { PutBack(crashObject.Get(), beforeCrash, *transform()); }
