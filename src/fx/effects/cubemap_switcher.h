// `CubemapSwitcher`: gives the materials of one shader, on every renderer under its object
// (inactive ones too), a reflection map: at its start and again after every change of graphics
// level (`QualitySettingsChanged`), which may have swapped the materials. A component; main thread.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/behaviour.h"
#include "src/core/event_id.h"

class EventInfo;
namespace render {
class Shader;
}

class CubemapSwitcher : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Switch();

    std::shared_ptr<render::Shader> patternShader;
    std::string cubemapPropertyKey;
    // The cube texture, by name as materials hold their textures.
    std::string cubemap;

private:
    void OnQualitySettingsChanged(EventId id, EventInfo* info);
};
