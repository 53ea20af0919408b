// `ModuleWindowLink`: what the module purchase step needs of the hangar's module window, which sits
// below the tutorials' reach: the window's buy button. The default means "no module window" and the
// step shows no purchase arrow. Installed through `UpwardLink` by src/installers; main thread only.
#pragma once

namespace engine {
class Transform;
}

class ModuleWindowLink {
public:
    virtual ~ModuleWindowLink() = default;
    // The buy button of the open module window; null without one.
    virtual engine::Transform* BuyButton() const { return nullptr; }
};
