// The ground titles' scenes (and the walking-machine title's hangar) as their content folders hold
// them before the bundler packs them, and the opening of a hangar scene as the client does it:
// loaded, given a scene context with the hangar installer under the project's, and run for its
// first three frames. Shared by the hangar's tests and those of its scenes; test thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/di/context.h"
#include "platform/engine/runtime.h"
#include "platform/engine/scene_source.h"
#include "src/installers/hangar_installer.h"

namespace kr_test {

class TitleSceneFolders : public engine::SceneSource {
public:
    std::optional<SceneFile> Read(std::string_view sceneName) override;
};

// The scene context of the opened scene; null (with a test failure) when another scene opened.
std::unique_ptr<di::Context> OpenHangarScene(const std::string& name, di::Context& project,
                                             KR::DI::HangarInstaller& installer, engine::Runtime& runtime);

}  // namespace kr_test
