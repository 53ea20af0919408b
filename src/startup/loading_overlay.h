// `LoadingOverlay`: the start-up's side of the interface library's `LoadingOverlayLink`: hiding
// `KrovalSplashScreen` and the toolkit camera under it. Stateless; installed by
// `LinksInstaller`; main thread only.
#pragma once

#include "src/gui/pages/loading_overlay_link.h"

class LoadingOverlay : public LoadingOverlayLink {
public:
    void Hide() override;
    ui::UICamera* GuiCamera() const override;
};
