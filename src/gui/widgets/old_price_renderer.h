// `OldPriceRenderer`: an old price with a red line across it, stretched to the amount's text (again
// after a change of language), in the currency's colour. Listens to `OnLanguageChange` while it
// lives. A component; main thread only.
#pragma once

#include <optional>
#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/text_mesh.h"
#include "src/core/event_id.h"
#include "src/data/price.h"

class EventInfo;

class OldPriceRenderer : public engine::Behaviour {
public:
    // The line is this much wider than the amount's text.
    static constexpr float kLineMargin = 40.0f;

    engine::Ref<engine::GameObject> wrapper;
    engine::Ref<ui::TextMesh> oldPriceAmount;
    engine::Ref<ui::SlicedSprite> sprRedLine;        // optional
    engine::Ref<ui::BaseSprite> oldCurrencyCoins;   // optional
    bool colorizeCrossedLineAsMoneyLabel = false;

    const std::optional<ProfileInfo::Price>& OldPrice() const { return oldPrice; }
    void SetOldPrice(const ProfileInfo::Price& price);
    std::string OldPriceAmount() const { return oldPriceAmount ? oldPriceAmount->text() : std::string(); }
    void SetOldPriceAmount(const std::string& text);
    // Nothing without a line.
    void StretchCrossingLine(const std::string& text);
    void SetCurrencySprite();
    // Touches the wrapper only on a change.
    void SetActive(bool activate);

    void Awake() override;
    void OnDestroy() override;

private:
    void OnLanguageChange(EventId id, EventInfo* info);

    std::optional<ProfileInfo::Price> oldPrice;
};
