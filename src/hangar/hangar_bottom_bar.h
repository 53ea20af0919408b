// `HangarBottomBar`: the hangar scene's main-menu bottom bar (a drawn component) and its toolkit
// camera, which the interface's scrollable columns stretch down to; `HangarBottomBarSource` hands
// them to the interface library while a hangar controller exists. A component of the hangar scene
// (one at a time) and a stateless link installed by `LinksInstaller`; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/ui/ui_camera.h"
#include "src/gui/containers/hangar_bottom_bar_link.h"

class HangarBottomBar : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<engine::Component> mainMenuBottomPanelRenderer;
    engine::Ref<ui::UICamera> spriteGuiCamera;

    // The live one, or null.
    static HangarBottomBar* Instance() { return s_instance.Get(); }

    void Awake() override { s_instance = this; }
    void OnDestroy() override;

private:
    inline static engine::Ref<HangarBottomBar> s_instance;
};

class HangarBottomBarSource : public HangarBottomBarLink {
public:
    engine::Component* MainMenuBottomPanelRenderer() const override;
    ui::UICamera* SpriteGuiCamera() const override;
};
