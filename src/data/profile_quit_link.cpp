// The profile's quit after an error message. The hangar's own quit (waiting indicator, the
// quit-moment advertisement, local notifications) does not exist yet; what remains of it is the
// engine's quit, which this library can reach itself.
#include "src/data/game_data.h"
#include "src/data/profile_links.h"

namespace {

[[maybe_unused]] const bool kLinked = [] {
    ProfileLinks::Get().quitGame = &GameData::QuitGame;
    return true;
}();

}  // namespace
