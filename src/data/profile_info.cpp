#include "src/data/profile_info.h"

#include <exception>

#include "platform/engine/debug.h"
#include "platform/engine/prefs.h"

namespace {

WorldRegion g_region = WorldRegion::Europe;
Json g_profile = Json::object();
bool g_eula = true;
bool g_importantUpdate = false;

std::string GuidKey() { return "GUID_" + std::string(EnumNames::Name(g_region)); }

void Merge(Json& target, const Json& changes) {
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        Json& slot = target[it.key()];
        if (it.value().is_object() && slot.is_object()) {
            Merge(slot, it.value());
        } else {
            slot = it.value();
        }
    }
}

}  // namespace

std::string ProfileInfo::AppGuid() {
    engine::Prefs* prefs = engine::Prefs::Instance();
    return prefs ? prefs->GetString(GuidKey()) : std::string();
}

void ProfileInfo::SetAppGuid(const std::string& guid) {
    engine::Prefs* prefs = engine::Prefs::Instance();
    if (prefs == nullptr) {
        engine::Debug::LogError("ProfileInfo: no preference store for the device id");
        return;
    }
    try {
        prefs->SetString(GuidKey(), guid);
        prefs->Save();
    } catch (const std::exception& error) {
        engine::Debug::LogException(error);
    }
}

void ProfileInfo::SetRegion(WorldRegion region) { g_region = region; }

void ProfileInfo::ApplyProfileChanges(const Json& changes) {
    if (changes.is_object()) Merge(g_profile, changes);
}

const Json& ProfileInfo::Data() { return g_profile; }

bool ProfileInfo::EULA() { return g_eula; }
void ProfileInfo::SetEULA(bool accepted) { g_eula = accepted; }
bool ProfileInfo::ImportantUpdate() { return g_importantUpdate; }
void ProfileInfo::SetImportantUpdate(bool value) { g_importantUpdate = value; }
