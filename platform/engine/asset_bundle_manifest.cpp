/*
 * Converts a bundle manifest between JSON and a list of entries, and answers questions about
 * bundles by name. FromJson accepts a document only when ReadEntry accepts each of its entries, so
 * a manifest is never built from part of a file. The queries that take a name go through Find and
 * fall back to an empty result for an unknown bundle.
 */
#include "platform/engine/asset_bundle_manifest.h"

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/json.h"

namespace engine {

namespace {

// Fills the entry while checking it, so after false it may be half written and the caller must
// drop it.
bool ReadEntry(const Json& item, AssetBundleManifest::Entry& entry) {
    if (!item.is_object()) return false;
    const auto name = item.find("name");
    const auto hash = item.find("hash");
    if (name == item.end() || !name->is_string() || hash == item.end() || !hash->is_string()) return false;
    const std::optional<Hash128> parsed = Hash128::Parse(hash->get_ref<const std::string&>());
    if (!parsed) return false;
    entry.name = name->get<std::string>();
    entry.hash = *parsed;
    const auto dependencies = item.find("dependencies");
    // The dependencies may be left out, which means none. If the key is there it must be an array
    // of strings; null or a single string refuses the entry.
    if (dependencies == item.end()) return true;
    if (!dependencies->is_array()) return false;
    for (const Json& dependency : *dependencies) {
        if (!dependency.is_string()) return false;
        entry.dependencies.push_back(dependency.get<std::string>());
    }
    return true;
}

}  // namespace

std::shared_ptr<AssetBundleManifest> AssetBundleManifest::FromJson(const Json& document, std::string_view origin) {
    const auto bundles = document.is_object() ? document.find("bundles") : document.end();
    if (bundles == document.end() || !bundles->is_array()) {
        Debug::LogError(fmt::format("{0}: a manifest needs a \"bundles\" array", origin));
        return nullptr;
    }
    // An empty "bundles" array is valid and gives a manifest with no entries.
    std::vector<Entry> entries;
    entries.reserve(bundles->size());
    for (const Json& item : *bundles) {
        Entry entry;
        if (!ReadEntry(item, entry)) {
            Debug::LogError(fmt::format("{0}: a manifest entry needs a name, a hash of 32 hexadecimal digits and "
                                        "a list of dependency names",
                                        origin));
            return nullptr;
        }
        entries.push_back(std::move(entry));
    }
    return std::make_shared<AssetBundleManifest>(std::move(entries));
}

Json AssetBundleManifest::ToJson() const {
    // Starts as an explicit array so that a manifest with no entries is written as [] and FromJson
    // can read it back.
    Json bundles = Json::array();
    for (const Entry& entry : m_entries) {
        bundles.push_back({{"name", entry.name}, {"hash", entry.hash.ToString()}, {"dependencies", entry.dependencies}});
    }
    return Json{{"bundles", std::move(bundles)}};
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    names.reserve(m_entries.size());
    for (const Entry& entry : m_entries) names.push_back(entry.name);
    return names;
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundlesWithVariant() const {
    std::vector<std::string> names;
    for (const Entry& entry : m_entries) {
        // "hero.hd" is listed, "hero" is not.
        if (entry.name.find('.') != std::string::npos) names.push_back(entry.name);
    }
    return names;
}

Hash128 AssetBundleManifest::GetAssetBundleHash(std::string_view bundleName) const {
    const Entry* entry = Find(bundleName);
    return entry ? entry->hash : Hash128{};
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view bundleName) const {
    const Entry* entry = Find(bundleName);
    // Returns the list as stored and does not follow it further. If a lists only b, and b lists c,
    // the answer for a is b alone.
    return entry ? entry->dependencies : std::vector<std::string>{};
}

const AssetBundleManifest::Entry* AssetBundleManifest::Find(std::string_view bundleName) const {
    // A linear search in manifest order; when a name occurs twice, the first entry answers.
    for (const Entry& entry : m_entries) {
        if (entry.name == bundleName) return &entry;
    }
    return nullptr;
}

}  // namespace engine
