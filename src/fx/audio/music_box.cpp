#include "src/fx/audio/music_box.h"

#include "platform/audio/audio_source.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"

KR_COMPONENT(MusicBox);

namespace {

MusicBox* g_instance = nullptr;

}  // namespace

MusicBox* MusicBox::Instance() { return g_instance; }

void MusicBox::Awake() {
    g_instance = this;
    m_source = gameObject()->GetComponent<audio::AudioSource>();
}

void MusicBox::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void MusicBox::Play() {
    if (g_instance != nullptr && g_instance->m_source) g_instance->m_source->Play();
}

void MusicBox::Stop() {
    if (g_instance != nullptr && g_instance->m_source) g_instance->m_source->Stop();
}
