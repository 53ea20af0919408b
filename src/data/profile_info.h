// The player's profile as the server client sees it: the device id the server assigned, the
// licence flag, the important-update mark and the profile document that answers change in part.
// This is its least form; the profile model extends it. Process-wide state; main thread only.
#pragma once

#include <string>

#include "platform/engine/json.h"
#include "src/data/world_region.h"

class ProfileInfo {
public:
    // The device id stored for the chosen region ("GUID_" + the region's name); empty when none.
    static std::string AppGuid();
    // Stores the id under the chosen region's key and saves the preferences.
    static void SetAppGuid(const std::string& guid);
    // The region whose device id is read and stored (set with the server choice).
    static void SetRegion(WorldRegion region);

    // Merges the partial changes of an answer into the profile: members of objects are merged
    // key by key, every other value replaces what was there.
    static void ApplyProfileChanges(const Json& changes);
    static const Json& Data();

    static bool EULA();
    static void SetEULA(bool accepted);
    static bool ImportantUpdate();
    static void SetImportantUpdate(bool value);
};
