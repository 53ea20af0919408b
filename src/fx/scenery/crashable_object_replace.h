// `CrashableObjectReplace`: breaks by hiding itself and showing its crashed version in its place;
// `CrashableObjectReplaceRandom` picks the crashed version from a list and turns it by a random
// angle about the vertical. Components; main thread only.
#pragma once

#include "src/fx/scenery/crashable_object_base.h"

class CrashableObjectReplace : public CrashableObjectBase {
public:
    void CrashItself(physics::Collider* collider) override;
    void RestoreItself() override;

    engine::Ref<engine::Transform> crashObject;
    float soundVolume = 1.0f;
    std::vector<audio::AudioClipPtr> sounds;
    std::vector<TemplatePtr> particlePrefabs;
    engine::Ref<engine::Transform> effectPoint;
    CrashedPose beforeCrash;
};

class CrashableObjectReplaceRandom : public CrashableObjectBase {
public:
    void CrashItself(physics::Collider* collider) override;
    void RestoreItself() override;

    std::vector<engine::Ref<engine::Transform>> crashObjects;
    float soundVolume = 1.0f;
    std::vector<audio::AudioClipPtr> sounds;
    std::vector<TemplatePtr> particlePrefabs;
    engine::Ref<engine::Transform> effectPoint;
    float maxRandomRotationAngle = 0.0f;
    CrashedPose beforeCrash;
    engine::Ref<engine::Transform> crashObject;
};
