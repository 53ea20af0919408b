// The client's injection contexts: the project context, built once before the first scene (its
// objects survive every scene load), and one scene context per opened scene, made under it with
// the extra bindings the container's scene loader kept for that scene, which injects the scene's components before they
// start; a battle scene's context also gets the battle's bindings, a hangar scene's the hangar's. Owned by main for the whole run; main thread only.
#pragma once

#include <memory>

#include "platform/di/context.h"
#include "platform/engine/scene.h"
#include "src/installers/battle_installer.h"
#include "src/installers/hangar_installer.h"
#include "src/installers/project_installer.h"
#include "src/startup/scene_loader.h"

namespace client {

class SceneContexts {
public:
    SceneContexts();
    ~SceneContexts();
    SceneContexts(const SceneContexts&) = delete;
    SceneContexts& operator=(const SceneContexts&) = delete;

    di::Context& Project() { return m_project; }

private:
    void OnSceneLoaded(engine::Scene scene);
    void OnSceneUnloaded(engine::Scene scene);

    KR::DI::ProjectInstaller m_installer;
    // Bound in the project context, so it outlives it.
    std::shared_ptr<SceneLoader> m_sceneLoader = std::make_shared<SceneLoader>();
    di::Context m_project;
    std::unique_ptr<di::Context> m_scene;
    std::unique_ptr<KR::DI::BattleInstaller> m_battleInstaller;
    std::unique_ptr<KR::DI::HangarInstaller> m_hangarInstaller;
};

}  // namespace client
