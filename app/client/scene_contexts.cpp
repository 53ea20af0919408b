/*
 * Ties the lifetime of the injection contexts to the scene manager's events. The constructor
 * completes the project context and then subscribes; each load builds a scene context under it,
 * picks an installer by the controller found in the scene, and completes it over the scene's own
 * roots. Unloading drops the context first and its installers after.
 */
#include "app/client/scene_contexts.h"

#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "src/battle/battle_controller.h"
#include "src/hangar/hangar_controller.h"
#include "src/installers/battle_installer.h"
#include "src/installers/hangar_installer.h"
#include "src/startup/scene_loader.h"

namespace client {

SceneContexts::SceneContexts() {
    m_project.Bind<SceneLoader>().FromInstance(m_sceneLoader);
    m_project.Install(m_installer);
    m_project.Complete();
    // Everything the project context made so far belongs to the whole run.
    for (engine::GameObject* root : engine::AllRootObjects()) engine::DontDestroyOnLoad(root);
    engine::SceneManager::sceneLoaded += {this, &SceneContexts::OnSceneLoaded};
    engine::SceneManager::sceneUnloaded += {this, &SceneContexts::OnSceneUnloaded};
}

SceneContexts::~SceneContexts() {
    engine::SceneManager::sceneLoaded -= {this, &SceneContexts::OnSceneLoaded};
    engine::SceneManager::sceneUnloaded -= {this, &SceneContexts::OnSceneUnloaded};
    // Members are destroyed in reverse order, which would take the installers before the context
    // they were installed into; this reset puts the context first.
    m_scene.reset();
}

void SceneContexts::OnSceneLoaded(engine::Scene) {
    m_scene = di::Context::CreateScene(m_project, m_sceneLoader->TakeExtraBindings());
    if (engine::FindObjectOfType<BattleController>() != nullptr) {
        m_battleInstaller = std::make_unique<KR::DI::BattleInstaller>();
        m_scene->Install(*m_battleInstaller);
    } else if (HangarController::Instance() != nullptr) {
        m_hangarInstaller = std::make_unique<KR::DI::HangarInstaller>();
        m_scene->Install(*m_hangarInstaller);
    }
    std::vector<engine::GameObject*> roots;
    for (engine::GameObject* root : engine::AllRootObjects()) {
        // Survivors of scene loads, such as the project's objects, are left out of this scene's
        // roots.
        if (!engine::SceneManager::IsSurvivor(*root)) roots.push_back(root);
    }
    m_scene->SetSceneRoots(roots);
    m_scene->Complete();
}

void SceneContexts::OnSceneUnloaded(engine::Scene) {
    m_scene.reset();
    m_battleInstaller.reset();
    m_hangarInstaller.reset();
}

}  // namespace client
