// Every scene name loads as an empty scene, so a test can enter the hangar scene by name.
#pragma once

#include <optional>
#include <string_view>

#include "platform/engine/scene_manager.h"

namespace kr_test {

class EmptyScenes : public engine::SceneSource {
public:
    std::optional<SceneFile> Read(std::string_view) override { return SceneFile{R"({"objects": []})", "test"}; }
};

}  // namespace kr_test
