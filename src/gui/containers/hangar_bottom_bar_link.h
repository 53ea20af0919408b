// `HangarBottomBarLink`: what the scrollable button column asks of the hangar above it: the main
// menu's bottom bar (a drawn component) and the hangar's toolkit camera. The defaults mean "no
// hangar": the column then does not stretch. Installed through `UpwardLink` by the hangar; main
// thread only.
#pragma once

namespace engine {
class Component;
}
namespace ui {
class UICamera;
}

class HangarBottomBarLink {
public:
    virtual ~HangarBottomBarLink() = default;
    // `HangarController.mainMenuBottomPanelRenderer`; null without a hangar.
    virtual engine::Component* MainMenuBottomPanelRenderer() const { return nullptr; }
    // `HangarController.SpriteGuiCamera`; null without a hangar.
    virtual ui::UICamera* SpriteGuiCamera() const { return nullptr; }
};
