// `CreatePlatoonMapSelectorItem`: the map strip's tile that starts a platoon: with an accepted
// friend it switches the page into platoon-creation mode, else it says that a platoon needs a
// friend. Owned by its object, lent out by the pool; main thread only.
#pragma once

#include <memory>

#include "src/battle/map_selector_item.h"

class IMapSelection;

class CreatePlatoonMapSelectorItem : public MapSelectorItem {
public:
    void Inject(di::Injector& injector) override;
    void OnClick() override;

private:
    std::shared_ptr<IMapSelection> mapSelection;
};
