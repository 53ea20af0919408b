// The built-in resources: object templates, text assets and data assets under content/resources,
// loaded by resource path ("Common/QualityManager", no extension) and cached until
// `UnloadUnusedAssets` drops those nobody else holds. File names by kind are in docs/scene_format.md.
// Process-wide; main thread only.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "platform/engine/asset.h"
#include "platform/engine/async_operation.h"
#include "platform/engine/data_asset.h"
#include "platform/engine/object_template.h"
#include "platform/engine/text_asset.h"

namespace engine {

class Resources {
public:
  // Null when there is no such resource of that kind (not logged: callers check); a file that is
  // there but broken is logged with its path and gives null, or for a data asset the fields that read.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    static_assert(std::is_base_of_v<Asset, T>, "resources hold assets");
    return std::dynamic_pointer_cast<T>(Load(path, typeid(T)));
  }
  // `type` picks the kind: ObjectTemplate, TextAsset, otherwise a data asset.
  static std::shared_ptr<Asset> Load(std::string_view path, const std::type_info& type);
  // An asset of `type`'s kind read from the text of its file, not cached (asset bundles hold their
  // files); null, logged with `origin`, when the text does not read.
  static std::shared_ptr<Asset> FromText(const std::string& text, const std::type_info& type, const std::string& origin);

  // Drops every cached asset that only the cache holds; done when the returned operation is.
  static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();

  // The folder the paths are relative to: by default "resources" in the content folder
  // (`Application::streamingAssetsPath()`), and again after an empty path is set. Setting it
  // empties the cache.
  static std::filesystem::path Root();
  static void SetRoot(std::filesystem::path root);
};

}  // namespace engine
