// `WaitingIndicatorBase`: the spinner screens show while they wait for the game server. It
// remembers the parent it woke under and returns there when hidden. One per overlay, owned by the
// overlay's object tree; main thread only.
#pragma once

#include <optional>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"

namespace engine {
class Transform;
}

class WaitingIndicatorBase : public engine::Behaviour {
public:
    // Moves the spinner under `parent` (its default parent when null), to `localPosition` when
    // given, and shows it.
    void Show(engine::Transform* parent = nullptr, std::optional<engine::Vector3> localPosition = std::nullopt);
    // Back under the default parent, hidden.
    void Hide();
    bool IsShown() const;

    void Awake() override;

private:
    engine::Ref<engine::GameObject> m_defaultParent;
};
