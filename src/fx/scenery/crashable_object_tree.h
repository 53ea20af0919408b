// `CrashableObjectTree`: a tree that breaks into a stump and a falling trunk. The trunk becomes a
// rigid body pushed once, sideways away from what hit it, and is hidden 5 s later; the stump,
// hidden objects and enabled components stay. `CrashableObjectTreeUG` also guards the falling
// trunk's position (`FallingObjectValidation`). Components; main thread only.
#pragma once

#include "platform/engine/routine_scheduler.h"
#include "src/fx/scenery/crashable_object_base.h"

namespace physics {
class Rigidbody;
}
namespace render {
class Renderer;
}

class CrashableObjectTree : public CrashableObjectBase {
public:
    static constexpr float TRUNK_HIDING_DURATION = 5.0f;
    static constexpr float ADDITIONAL_FORCE_AMOUNT_MIN = 75.0f;
    static constexpr float ADDITIONAL_FORCE_AMOUNT_MAX = 200.0f;

    // Drops a rigid body the scene left on the tree (the crash adds its own) and finds the renderer.
    void Awake() override;
    void CrashItself(physics::Collider* collider) override;
    void RestoreItself() override;

    engine::Ref<engine::Transform> stump;
    float soundVolume = 1.0f;
    std::vector<audio::AudioClipPtr> sounds;
    std::vector<TemplatePtr> particlePrefabs;
    engine::Ref<engine::Transform> effectPoint;
    std::vector<engine::Ref<engine::GameObject>> objectsToHide;
    std::vector<engine::Ref<engine::Behaviour>> componentsToActivate;
    CrashedPose beforeCrash;
    engine::Ref<physics::Rigidbody> rigidbody;
    engine::Ref<render::Renderer> renderer;
    engine::RoutineHandle trunkHidingRoutine;

protected:
    // Between adding the trunk's body and pushing it.
    virtual void PrepareFalling() {}

private:
    engine::Routine HideTrunk();
};

class CrashableObjectTreeUG : public CrashableObjectTree {
protected:
    void PrepareFalling() override;
};
