/*
 * Starts engine scene loads and holds one set of bindings beside them.
 */
#include "src/startup/scene_loader.h"

#include <utility>

#include "platform/engine/scene_manager.h"

std::shared_ptr<engine::AsyncOperation> SceneLoader::LoadSceneAsync(const std::string& sceneName,
                                                                     di::ExtraBindings extraBindings) {
    // Stored before the load starts; a set nobody took from an earlier load is replaced.
    m_extraBindings = std::move(extraBindings);
    return engine::SceneManager::LoadSceneAsync(sceneName);
}

di::ExtraBindings SceneLoader::TakeExtraBindings() { return std::exchange(m_extraBindings, {}); }
