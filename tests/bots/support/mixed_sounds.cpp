/*
 * Searches the current dispatcher's pools for a playing clip by name, and tells whether a given
 * dispatcher holds its listener.
 */
#include "tests/bots/support/mixed_sounds.h"

#include <algorithm>

#include "platform/audio/audio_source.h"
#include "src/fx/audio/audio_dispatcher.h"

namespace kr_test {

bool MixedClipPlaying(std::string_view clipName) {
    const AudioDispatcher* audio = AudioDispatcher::instance();
    if (audio == nullptr) return false;
    const auto playing = [&](const auto& insert) {
        // An empty insert, a lost source or a source without a clip counts as not playing, so the
        // search goes on to the next one.
        const audio::AudioSource* source = insert != nullptr ? insert->source.Get() : nullptr;
        return source != nullptr && source->isPlaying() && source->clip() != nullptr && source->clip()->name() == clipName;
    };
    return std::ranges::any_of(audio->AudioSourceInsertDict,
                               [&](const auto& group) { return std::ranges::any_of(group.second, playing); });
}

// The cast is unchecked: `dispatcher` must be an `AudioDispatcher`.
std::string HearsThroughTheListener(engine::Component& dispatcher) {
    return static_cast<AudioDispatcher&>(dispatcher).audioListenerTransform ? "" : "no audio listener found when it was made";
}

}  // namespace kr_test
