// `MapBonus`: the appearance of a battle bonus on the map: the bonus stays hidden behind its
// appearance effect until its appearance time (room clock) plus the delay has come, checked at
// once and then every 0.15 s. A component on the bonus template beside the bonus item (read
// through `MapBonusItem`); the effect instance ends with it. Main thread only.
#pragma once

#include <memory>

#include "platform/engine/behaviour.h"
#include "platform/engine/object_template.h"
#include "platform/engine/ref.h"

class MapBonusItem;

class MapBonus : public engine::Behaviour {
public:
    static constexpr float CHECK_PERIOD = 0.15f;

    void Show();
    void CheckAppearance();
    void OnDestroy() override;

    std::shared_ptr<engine::ObjectTemplate> appearanceEffect;
    MapBonusItem* bonusItem = nullptr;
    float appearanceDelay = 0.0f;
    // The effect shown until the bonus appears.
    engine::Ref<engine::GameObject> appearanceEffectInstance;

private:
    bool m_shown = false;
};
