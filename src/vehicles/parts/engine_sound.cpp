/*
 * Mixes the engine layers from a single `RPM` value, which the pitch setter derives from its
 * qualifier and `Update` reads each frame. `Start` checks the tables, creates the sources and
 * derives the RPM range; until it succeeds, `Play`, `Stop` and `Update` do nothing.
 */
#include "src/vehicles/parts/engine_sound.h"

#include <algorithm>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/mathf.h"

void EngineSound::SetPitch(float pitch) {
    rpmQ = pitch;
    SetRpmQualifier(pitch);
}

// `maxRPM` is the span above `minRPM`, not the top value: with the default tables q = 1.05 gives
// 720 + 0.5 * 1950 = 1695. Before `Start` both are 0, and so is the result.
void EngineSound::SetRpmQualifier(float q) { RPM = minRPM + engine::Mathf::Clamp01((q - 0.4f) / 1.3f) * maxRPM; }

bool EngineSound::TablesFit() const {
    const std::size_t layers = MinRpmTable.size();
    return layers > 0 && NormalRpmTable.size() >= layers && MaxRpmTable.size() >= layers &&
           PitchingTable.size() >= layers && MaxVolumeTable.size() >= layers && clips.size() >= layers;
}

void EngineSound::Start() {
    if (!TablesFit()) {
        engine::Debug::LogError("EngineSound: every table and the clips need an entry per layer of MinRpmTable");
        return;
    }
    audioSources.reserve(clips.size());
    for (const audio::AudioClipPtr& clip : clips) audioSources.push_back(SetAudioSource(clip, true, 0.0f));
    minRPM = NormalRpmTable.front();
    // Indexed by the layer count because `NormalRpmTable` may be longer than `MinRpmTable`.
    maxRPM = NormalRpmTable[MinRpmTable.size() - 1] - NormalRpmTable.front();
    // Set before `Play`, which returns at once without it.
    m_isItitiated = true;
    Play();
}

void EngineSound::Play() {
    if (!m_isItitiated) return;
    for (const AudioWrapperPtr& source : audioSources) source->Play();
}

void EngineSound::Stop() {
    if (!m_isItitiated) return;
    for (const AudioWrapperPtr& source : audioSources) source->Stop();
}

void EngineSound::Update() {
    if (!m_isItitiated) return;
    const std::size_t layers = MinRpmTable.size();
    const float r = RPM;
    for (std::size_t i = 0; i < layers; ++i) {
        AudioWrapper& source = *audioSources[i];
        const float mn = MinRpmTable[i];
        const float nm = NormalRpmTable[i];
        const float mx = MaxRpmTable[i];
        const float p = PitchingTable[i];
        const float v = MaxVolumeTable[i];
        if (r < mn) {
            source.SetVolume(0.0f);
        } else if (r < nm) {
            // Fade-in: layer 0 at 610 RPM is halfway from 500 to 720, so its volume is 0.5 and its
            // pitch 0.94; the pitch reaches 1 at the normal speed.
            source.SetVolume((r - mn) / (nm - mn));
            source.SetPitch(1.0f - p + (r - mn) * p / (nm - mn));
        } else if (r <= mx) {
            source.SetVolume(v);
            source.SetPitch(1.0f + (r - nm) * p / (mx - nm));
        } else if (i + 1 < layers) {
            // The fade-out spans the gap to the next layer's maximum divided by `RangeDivider`:
            // for layer 0, (1360 - 920) / 4 = 110 RPM, so 975 gives 0.5 and 1030 or more gives
            // silence.
            source.SetVolume(std::max(0.0f, v - (r - mx) / ((MaxRpmTable[i + 1] - mx) / RangeDivider)));
        } else {
            // The last layer has no next one to fade towards.
            source.SetVolume(v);
        }
    }
}

KR_COMPONENT(EngineSound, KR_FIELD(MinRpmTable), KR_FIELD(NormalRpmTable),
                     KR_FIELD(MaxRpmTable), KR_FIELD(PitchingTable), KR_FIELD(MaxVolumeTable), KR_FIELD(RangeDivider),
                     KR_FIELD(RPM), KR_FIELD(clips));
