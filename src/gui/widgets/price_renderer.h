// `PriceRenderer`: shows an amount of money as the currency's sprite and the number with the
// culture's digit groups, coloured in the currency's colour. No price, no drawing.
// `PriceRendererEx` also shows the sprites kept for one currency only. Components; main thread only.
#pragma once

#include <optional>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/text_mesh.h"
#include "src/data/price.h"
#include "src/gui/widgets/objects_activity.h"

class PriceRenderer : public engine::Behaviour {
public:
    engine::Ref<ui::BaseSprite> sprCoins;
    engine::Ref<ui::TextMesh> amount;

    const std::optional<ProfileInfo::Price>& Price() const { return price; }
    void SetPrice(std::optional<ProfileInfo::Price> value);

    // Redraws; run by `SetPrice`.
    virtual void UpdateElements();

protected:
    // The currency's coin sprite of the collection; the Polvane atlases name theirs with "_b".
    void DrawCoins();
    // The amount and its colour.
    void DrawAmount();

    std::optional<ProfileInfo::Price> price;
};

class PriceRendererEx : public PriceRenderer {
public:
    std::vector<engine::Ref<ui::BaseSprite>> goldSprites;
    std::vector<engine::Ref<ui::BaseSprite>> silverSprites;

    void UpdateElements() override;

private:
    ObjectsActivity m_activity;
};
