#include "src/data/profile_links.h"

ProfileLinks& ProfileLinks::Get() {
    // Made on first use, so owners may set members from their own static initialisers.
    static ProfileLinks links;
    return links;
}
