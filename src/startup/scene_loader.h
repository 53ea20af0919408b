// `SceneLoader`: the container's scene loader. It opens a scene in place of the open ones and keeps
// the bindings its caller hands over until the new scene's context takes them, so a battle's
// matchmaker reaches the battle scene and no other. One per run, bound in the project context by
// the client; main thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/di/context.h"
#include "platform/engine/async_operation.h"

class SceneLoader {
public:
    std::shared_ptr<engine::AsyncOperation> LoadSceneAsync(const std::string& sceneName, di::ExtraBindings extraBindings);
    // The bindings of the scene load last started, given once; none after that.
    di::ExtraBindings TakeExtraBindings();

private:
    di::ExtraBindings m_extraBindings;
};
