// `PlatoonCreationMapSelectorItem`: a map tile of platoon-creation mode. It shows the platoon's
// price (hidden when there is none or it is 0); a click, while the player has no platoon and can
// pay, leaves the mode, creates the platoon on its map and takes its creator into the platoon's
// room. Owned by its object, lent out by the pool; its platoon matchmaker is injected; main
// thread only.
#pragma once

#include "platform/engine/ref.h"
#include "src/battle/map_selector_base.h"

class PriceRendererEx;

class PlatoonCreationMapSelectorItem : public MapSelectorBase {
public:
    // Set in the template.
    engine::Ref<PriceRendererEx> platoonCreationPriceRenderer;

    void OnClick() override;
    void Start() override;

private:
    void OnCreated();
};
