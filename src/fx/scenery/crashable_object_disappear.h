// `CrashableObjectDisappear`: breaks by hiding itself; `CrashableMaterialReplace` breaks by taking
// its crash material and stays. Components; main thread only.
#pragma once

#include "platform/render/material.h"
#include "src/fx/scenery/crashable_object_base.h"

class CrashableObjectDisappear : public CrashableObjectBase {
public:
    void CrashItself(physics::Collider* collider) override;
    void RestoreItself() override;

    float soundVolume = 1.0f;
    std::vector<audio::AudioClipPtr> sounds;
    std::vector<TemplatePtr> particlePrefabs;
    engine::Ref<engine::Transform> effectPoint;
};

class CrashableMaterialReplace : public CrashableObjectBase {
public:
    void CrashItself(physics::Collider* collider) override;
    void RestoreItself() override;

    render::MaterialPtr crashMaterial;
    float soundVolume = 1.0f;
    std::vector<audio::AudioClipPtr> sounds;
    std::vector<TemplatePtr> particlePrefabs;
    engine::Ref<engine::Transform> effectPoint;
};
