// `WaitingIndicatorBase`: the spinning circle shown while the client waits. It moves its wrapper
// (the visual object) under the parent a caller names, shows it and turns the circle by
// `circleSpeed` degrees every physics step; hiding returns the wrapper to the `Default` parent
// (the top of the scene without one). A component; the wrapper is a separate object; main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"

class WaitingIndicatorWrapper;

namespace engine {
class Transform;
}
namespace ui {
class CameraAnchor;
}

class WaitingIndicatorBase : public engine::Behaviour {
public:
    enum class ParentType : std::int32_t { Default = 0, MapSelection = 1, Kits = 2 };
    struct Parent {
        ParentType type = ParentType::Default;
        engine::Ref<engine::Transform> transform;
    };

    engine::Ref<WaitingIndicatorWrapper> wrapper;
    float circleSpeed = -1.5f;
    // Anchors that follow the loading overlay's camera.
    std::vector<engine::Ref<ui::CameraAnchor>> anchors;
    std::vector<Parent> parents;

    // The first parent of that type, or null.
    engine::Transform* GetParent(ParentType type) const;
    bool IsShowed() const;
    // Under `parent` (the default parent when null), at `position` when given, shown.
    void Show(engine::Transform* parent = nullptr, std::optional<engine::Vector3> position = std::nullopt);
    void Hide();
    void SetActive(bool en);

    void Start() override;
    void FixedUpdate() override;

protected:
    engine::Transform* DefaultParent() const { return GetParent(ParentType::Default); }
    // The circle's transform when the wrapper is shown and has a circle, else null.
    engine::Transform* TurningCircle() const;
};
