// A scene source added for the life of the object (a fixture's or a test's own scenes) and taken
// back when it goes, so a later test of the process reads only the scenes it adds itself. Header
// only; main thread.
#pragma once

#include <memory>
#include <utility>

#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_source.h"

namespace kr_test {

class SceneSourceScope {
public:
    explicit SceneSourceScope(std::shared_ptr<engine::SceneSource> source) : m_source(std::move(source)) {
        engine::SceneManager::AddSceneSource(m_source);
    }
    ~SceneSourceScope() { engine::SceneManager::RemoveSceneSource(m_source); }
    SceneSourceScope(const SceneSourceScope&) = delete;
    SceneSourceScope& operator=(const SceneSourceScope&) = delete;

private:
    std::shared_ptr<engine::SceneSource> m_source;
};

}  // namespace kr_test
