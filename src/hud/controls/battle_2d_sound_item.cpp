/*
 * Attaches a press handler to the item's down event while the component is enabled and plays the
 * configured clip from it.
 */
#include "src/hud/controls/battle_2d_sound_item.h"

#include "platform/engine/component_registry.h"
#include "platform/ui/ui_item.h"
#include "src/fx/audio/audio_dispatcher.h"

KR_DERIVED_COMPONENT(Battle2DSoundItem, ui::UIBaseItemControl, KR_FIELD(soundType), KR_FIELD(playOncePerActivation));

void Battle2DSoundItem::OnEnable() {
    const GameSoundData* sounds = AudioDispatcher::GameSD();
    ui::UIItem* item = uiItem.Get();
    if (item == nullptr || sounds == nullptr || !sounds->BattleData()) return;
    item->OnDown.Add({this, &Battle2DSoundItem::PlayClickSound});
    // Set only once the handler is attached, so a disable after an enable that returned early
    // removes nothing.
    m_bound = true;
}

void Battle2DSoundItem::OnDisable() {
    // Reset even when nothing was bound, so the next activation can sound again.
    isPlayed = false;
    if (!m_bound) return;
    m_bound = false;
    if (ui::UIItem* item = uiItem.Get()) item->OnDown.Remove({this, &Battle2DSoundItem::PlayClickSound});
}

void Battle2DSoundItem::PlayClickSound() {
    if (isPlayed) return;
    AudioDispatcher::PlayClip(soundType);
    if (playOncePerActivation) isPlayed = true;
}
