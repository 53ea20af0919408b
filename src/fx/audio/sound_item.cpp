/*
 * Ties a button's click to the audio dispatcher: enabling binds the handler, a click tries the
 * hangar table before the button's own clip, and disabling unbinds it and re-arms the one-time
 * clip.
 */
#include "src/fx/audio/sound_item.h"

#include "platform/engine/component_registry.h"
#include "platform/ui/ui_item.h"
#include "src/fx/audio/audio_dispatcher.h"

KR_DERIVED_COMPONENT(SoundItem, ui::UIBaseItemControl, KR_FIELD(soundType), KR_FIELD(clickButtonSound),
                     KR_FIELD(playOncePerActivation));

void SoundItem::OnEnable() {
    const GameSoundData* config = AudioDispatcher::GameSD();
    const bool hasSound = clickButtonSound != nullptr || (config != nullptr && config->hangarData != nullptr);
    // The check runs only on enabling, so a sound configured later needs another enable.
    if (uiItem == nullptr || !hasSound) return;
    uiItem->OnClick += {this, &SoundItem::PlayClickSound};
    m_bound = true;
}

void SoundItem::OnDisable() {
    // Unbinds what was bound, even if the configuration changed meanwhile.
    if (m_bound && uiItem != nullptr) uiItem->OnClick -= {this, &SoundItem::PlayClickSound};
    m_bound = false;
    isPlayed = false;
}

void SoundItem::PlayClickSound() {
    // isPlayed holds back only the button's own clip; the table sound is tried on each click.
    if (!AudioDispatcher::PlayClip(soundType, false, false) && !isPlayed) AudioDispatcher::PlayClip(clickButtonSound);
    if (playOncePerActivation) isPlayed = true;
}
