/*
 * Hides a battle bonus, shows an effect in its place and reveals the bonus when the room clock
 * reaches its time. Show has to run first, because it finds the item and sets the delay that
 * CheckAppearance relies on.
 */
#include "src/fx/scenery/map_bonus.h"

#include <fmt/format.h>

#include "platform/engine/animator.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/instantiate.h"
#include "platform/net/network.h"
#include "src/core/misc_tools.h"
#include "src/data/game_data.h"
#include "src/fx/scenery/map_bonus_item.h"

KR_COMPONENT(MapBonus, KR_FIELD(appearanceEffect), KR_FIELD(appearanceDelay));

void MapBonus::Show() {
    bonusItem = GetComponent<MapBonusItem>();
    if (bonusItem == nullptr) {
        engine::Debug::LogWarning(
            fmt::format("No bonus item on map bonus {0}", MiscTools::GetFullTransformName(transform())));
        return;
    }
    bonusItem->SetVisible(false);
    if (appearanceEffect != nullptr) {
        appearanceEffectInstance =
            engine::Instantiate(*appearanceEffect, transform()->position(), engine::Quaternion::identity());
    }
    appearanceDelay = bonusItem->MapBonusAppearanceTime();
    if (GameData::IsGame(Game::Dolquay) && appearanceEffectInstance) {
        // For this title the delay is the length of the effect's current animation state, so the
        // bonus appears as the animation ends.
        if (const auto* animator = appearanceEffectInstance->GetComponentInChildren<engine::Animator>()) {
            appearanceDelay = animator->GetCurrentAnimatorStateInfo(0).length;
        }
    }
    CheckAppearance();
    // If the direct check has already revealed the bonus, no repeat is started, since its cancel
    // call has already passed.
    if (!m_shown) InvokeRepeating(&MapBonus::CheckAppearance, CHECK_PERIOD, CHECK_PERIOD);
}

void MapBonus::CheckAppearance() {
    // An appearance time of 100 with a delay of 2.5 keeps the bonus hidden until the room clock
    // reads 102.5.
    if (bonusItem == nullptr || bonusItem->AppearanceTime() + appearanceDelay > net::Network::Time()) return;
    engine::Object::Destroy(appearanceEffectInstance.Get());
    bonusItem->SetVisible(true);
    CancelInvoke(&MapBonus::CheckAppearance);
    m_shown = true;
}

void MapBonus::OnDestroy() { engine::Object::Destroy(appearanceEffectInstance.Get()); }
