// What the audio dispatcher hears and its mixer-group pools play: the way a vehicle's sound
// collection is heard in a battle scene.
#pragma once

#include <string>
#include <string_view>

namespace engine {
class Component;
}

namespace kr_test {

// A source of a mixer-group pool plays the clip of that name.
bool MixedClipPlaying(std::string_view clipName);
// A placement check of the scene's `AudioDispatcher`: empty when it found the scene's audio listener
// when it was made, which every positional sound is measured from.
std::string HearsThroughTheListener(engine::Component& dispatcher);

}  // namespace kr_test
