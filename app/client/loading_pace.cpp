/*
 * Awake and OnDestroy pair one subscription to the scene manager, so the pace is chosen anew at
 * each scene load; between loads nothing here touches it, and a rate set elsewhere stays.
 */
#include "app/client/loading_pace.h"

#include "platform/engine/application.h"
#include "platform/engine/scene_manager.h"
#include "src/startup/loading.h"

namespace client {

void LoadingPace::Awake() {
    engine::SceneManager::sceneLoaded += {this, &LoadingPace::OnSceneLoaded};
}

void LoadingPace::OnDestroy() {
    engine::SceneManager::sceneLoaded -= {this, &LoadingPace::OnSceneLoaded};
}

void LoadingPace::OnSceneLoaded(engine::Scene scene) {
    const bool loading = scene.name() == Loading::kLoadingScene || scene.name() == Loading::kLoadingSceneVY;
    engine::Application::SetTargetFrameRate(loading ? loadingFrameRate : frameRate);
}

}  // namespace client
