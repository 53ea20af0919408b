// The manifest of a set of asset bundles: every bundle's name (with its variant after the first
// "."), its 128-bit content hash and all its dependencies, in the order the packer wrote them.
// It is the asset "AssetBundleManifest" of the platform's manifest bundle. Shared, read-only once
// made; main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/asset.h"
#include "platform/engine/hash128.h"
#include "platform/engine/json_fwd.h"

namespace engine {

class AssetBundleManifest : public Asset {
public:
    struct Entry {
        std::string name;
        Hash128 hash;
        std::vector<std::string> dependencies;
    };

    AssetBundleManifest() = default;
    explicit AssetBundleManifest(std::vector<Entry> entries) : m_entries(std::move(entries)) {}

    // {"bundles": [{"name", "hash", "dependencies"}]}; null (logged with `origin`) when malformed.
    static std::shared_ptr<AssetBundleManifest> FromJson(const Json& document, std::string_view origin);
    Json ToJson() const;

    std::vector<std::string> GetAllAssetBundles() const;
    std::vector<std::string> GetAllAssetBundlesWithVariant() const;
    // The zero hash for a bundle the manifest does not list.
    Hash128 GetAssetBundleHash(std::string_view bundleName) const;
    // Empty for a bundle the manifest does not list.
    std::vector<std::string> GetAllDependencies(std::string_view bundleName) const;

    const std::vector<Entry>& entries() const { return m_entries; }

private:
    const Entry* Find(std::string_view bundleName) const;

    std::vector<Entry> m_entries;
};

}  // namespace engine
