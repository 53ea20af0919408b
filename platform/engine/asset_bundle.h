// An asset bundle: one file holding named assets (text assets, object templates, data assets, a
// manifest) and scenes, as the bundler packs them. The file is a JSON object
//   {"bundle": 1, "name": "<bundle name>", "assets": [{"name", "kind", "text"}]}
// with kind "text", "template", "data", "scene" or "manifest"; "text" is the asset's own file.
// While a bundle is open its scenes are found by SceneManager, and a second bundle of the same
// name cannot open. Loaded assets are shared: closing the bundle never pulls them from holders.
// Held through std::shared_ptr by whoever opened it; main thread only.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/engine/asset.h"
#include "platform/engine/async_operation.h"

namespace engine {

class AssetBundleCreateRequest;
class AssetBundleRequest;

class AssetBundle {
public:
    struct Entry {
        std::string kind;
        std::string text;
    };

    // Null, logged, when the file is missing, is no bundle, or a bundle of its name is open.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& path);
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::string_view bytes, std::string_view origin);
    // Opens the file within the call; the request is done at once.
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::filesystem::path& path);
    // The open bundle of that name, or null.
    static AssetBundle* FindOpen(std::string_view name);

    AssetBundle(std::string name, std::map<std::string, Entry, std::less<>> entries);
    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    const std::string& name() const { return m_name; }
    bool isOpen() const { return m_open; }
    bool Contains(std::string_view assetName) const;
    std::vector<std::string> GetAllAssetNames() const;
    std::vector<std::string> GetAllScenePaths() const;
    // The scene file of that name, or nothing.
    std::optional<std::string> SceneText(std::string_view sceneName) const;

    // `type` picks the kind as Resources does (TextAsset, ObjectTemplate, AssetBundleManifest,
    // otherwise a data asset). Null when the bundle is closed, lacks the asset or holds another kind.
    std::shared_ptr<Asset> LoadAsset(std::string_view assetName, const std::type_info& type);
    template <class T>
    std::shared_ptr<T> LoadAsset(std::string_view assetName) {
        return std::dynamic_pointer_cast<T>(LoadAsset(assetName, typeid(T)));
    }
    // Every asset of the kind of `type` in name order (`Asset` itself: every asset).
    std::vector<std::shared_ptr<Asset>> LoadAllAssets(const std::type_info& type);
    // Loads within the call; the request is done at once.
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view assetName, const std::type_info& type);
    std::shared_ptr<AssetBundleRequest> LoadAllAssetsAsync(const std::type_info& type);

    // Closes the bundle: nothing more loads from it and its scenes are gone. With
    // `unloadAllLoadedObjects` it also forgets what it loaded, so holders keep the last references.
    void Unload(bool unloadAllLoadedObjects);

private:
    std::shared_ptr<Asset> Read(const std::string& assetName, const Entry& entry, const std::type_info& type);

    std::string m_name;
    std::map<std::string, Entry, std::less<>> m_entries;
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> m_loaded;
    bool m_open = true;
};

class AssetBundleCreateRequest final : public AsyncOperation {
public:
    explicit AssetBundleCreateRequest(std::shared_ptr<AssetBundle> bundle) : m_bundle(std::move(bundle)) { Finish(); }
    // Null when the file did not open as a bundle.
    const std::shared_ptr<AssetBundle>& assetBundle() const { return m_bundle; }

private:
    std::shared_ptr<AssetBundle> m_bundle;
};

class AssetBundleRequest final : public AsyncOperation {
public:
    explicit AssetBundleRequest(std::vector<std::shared_ptr<Asset>> assets) : m_assets(std::move(assets)) { Finish(); }
    // The first loaded asset, or null.
    std::shared_ptr<Asset> asset() const { return m_assets.empty() ? nullptr : m_assets.front(); }
    const std::vector<std::shared_ptr<Asset>>& allAssets() const { return m_assets; }

private:
    std::vector<std::shared_ptr<Asset>> m_assets;
};

}  // namespace engine
