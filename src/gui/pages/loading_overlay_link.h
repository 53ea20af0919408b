// `LoadingOverlayLink`: the loading overlay (`KrovalSplashScreen`) as the interface library sees
// it: hiding it and the toolkit camera its interface is drawn with. The defaults mean "no
// overlay". Installed through `UpwardLink` by the start-up; main thread only.
#pragma once

namespace ui {
class UICamera;
}

class LoadingOverlayLink {
public:
    virtual ~LoadingOverlayLink() = default;
    // `KrovalSplashScreen.SetActive(false, false)`.
    virtual void Hide() {}
    virtual ui::UICamera* GuiCamera() const { return nullptr; }
};
