// `VoiceManager`: the component at the root of a loaded voice table. The one made last is the live
// instance; it indexes its rows by language and key once, and `Play` applies the rules: only
// `Crashing` while the own vehicle crashes, the row's interval and tries, and the priority of the
// line still playing. The voice switcher makes and destroys it. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/engine/behaviour.h"
#include "src/fx/audio/voice_clip.h"

class VoiceManager : public engine::Behaviour {
public:
    static VoiceManager* Instance();
    static void Play(VoiceEventKey eventKey, float volume);
    // At the sound volume setting.
    static void Play(VoiceEventKey eventKey);

    std::vector<VoiceLocale> locales;

    void Awake() override;
    void OnDestroy() override;

    // The last row of a language with a given key wins.
    void CacheClipsDictionary();
    // The row of that language and key, or null.
    VoiceClip* Find(std::int32_t language, VoiceEventKey eventKey) const;

private:
    VoiceClip* previousClip = nullptr;
    std::map<std::int32_t, std::map<VoiceEventKey, VoiceClip*>> clips;
};
