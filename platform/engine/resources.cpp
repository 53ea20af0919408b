/*
 * Turns a resource path and a requested type into a shared asset. Load maps the type to a kind,
 * looks in the cache under kind and path, and on a miss goes through ReadAsset to the reader for
 * that kind. A data asset's fields can name further assets, so ReadDataAsset may re-enter Load
 * through AssetFieldContext; the loading list ends such a cycle. FromText uses the same readers
 * but does not cache its result. Cache, loading list and root sit in one process-wide state.
 */
#include "platform/engine/resources.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/application.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/content_file.h"
#include "platform/engine/debug.h"
#include "platform/engine/json_text.h"

namespace engine {

namespace {

enum class Kind { Template, Text, Data };

// The sweep is done inside the call; the operation is there for callers that wait on it.
class UnloadOperation final : public AsyncOperation {
public:
  UnloadOperation() { Finish(); }
};

struct ResourcesState {
  std::filesystem::path root;
  bool rootSet = false;
  // The kind is part of the key, so a template and a text asset can share one path without hiding
  // each other.
  std::map<std::pair<Kind, std::string>, std::shared_ptr<Asset>, std::less<>> cache;
  // Paths being loaded, so an asset that refers to itself ends in a log line, not a loop.
  std::vector<std::pair<Kind, std::string>> loading;
};

ResourcesState g_resourcesState;

// Compares exact types: a class derived from TextAsset or ObjectTemplate counts as Data, like
// every other type.
Kind ResourcesKindOf(const std::type_info& type) {
  if (type == typeid(ObjectTemplate)) return Kind::Template;
  if (type == typeid(TextAsset)) return Kind::Text;
  return Kind::Data;
}

// "Common/QualityManager" gives "QualityManager"; a path without a slash is returned whole.
std::string LastPart(std::string_view path) {
  const size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// A data asset's fields may name other assets but no scene objects.
class AssetFieldContext : public FieldReadContext {
public:
  GameObject* FindObject(int64_t) override { return nullptr; }
  Component* FindComponent(int64_t) override { return nullptr; }
  // Re-enters Resources::Load while the outer asset is still on the loading list, which is how a
  // cycle between assets gets noticed.
  std::shared_ptr<Asset> LoadAsset(std::string_view path, const std::type_info& type) override {
    return Resources::Load(path, type);
  }
};

std::shared_ptr<Asset> ReadTemplate(const std::string& text, const std::string& origin) {
  const Json document = JsonText::Read(text);
  if (document.is_discarded()) {
    Debug::LogError(fmt::format("{0}: not valid JSON", origin));
    return nullptr;
  }
  const auto objects = document.is_object() ? document.find("objects") : document.end();
  // The order matters: the array must be known to exist and be non-empty before its first element
  // is looked at.
  if (objects == document.end() || !objects->is_array() || objects->empty() || !(*objects)[0].is_object()) {
    Debug::LogError(fmt::format("{0}: a template needs an \"objects\" array with one object", origin));
    return nullptr;
  }
  if (objects->size() > 1) {
    Debug::LogError(fmt::format("{0}: a template has one root object; only the first is used", origin));
  }
  return std::make_shared<ObjectTemplate>((*objects)[0], origin);
}

std::shared_ptr<Asset> ReadDataAsset(const std::string& text, const std::string& origin) {
  const Json document = JsonText::Read(text);
  if (document.is_discarded() || !document.is_object()) {
    Debug::LogError(fmt::format("{0}: not a JSON object", origin));
    return nullptr;
  }
  const auto type = document.find("type");
  if (type == document.end() || !type->is_string()) {
    Debug::LogError(fmt::format("{0}: a data asset needs its \"type\"", origin));
    return nullptr;
  }
  const std::string& typeName = type->get_ref<const std::string&>();
  const ComponentRegistry::ClassInfo* info = ComponentRegistry::Find(typeName);
  // The registry holds other kinds of class too, so a known name is not enough: only a data asset
  // class may be created here.
  if (info == nullptr || info->kind != ComponentRegistry::Kind::DataAsset) {
    Debug::LogError(fmt::format("{0}: \"{1}\" is no registered data asset class", origin, typeName));
    return nullptr;
  }
  std::unique_ptr<DataAsset> asset = info->create();
  const auto fields = document.find("fields");
  if (fields != document.end()) {
    AssetFieldContext context;
    context.SetFile(origin);
    context.Path() = typeName;
    // The result is not checked: a field that fails to read does not discard the asset.
    ReadFields(*info, asset.get(), *fields, context);
  }
  // Runs after the fields are read, and also when the file has no "fields". Load sets the name and
  // path later, so OnLoaded cannot rely on them.
  asset->OnLoaded();
  return std::shared_ptr<Asset>(std::move(asset));
}

std::shared_ptr<Asset> ReadText(const std::filesystem::path& root, const std::string& path) {
  // The first extension that can be read wins: with both a .txt and a .json file under one path,
  // the .txt is used.
  for (const char* extension : {".txt", ".bytes", ".json"}) {
    if (std::optional<std::string> text = ReadContentFile(root, path, extension)) {
      return std::make_shared<TextAsset>(std::move(*text));
    }
  }
  return nullptr;
}

std::shared_ptr<Asset> ReadAsset(Kind kind, const std::string& path) {
  const std::filesystem::path root = Resources::Root();
  if (kind == Kind::Text) return ReadText(root, path);
  const char* extension = kind == Kind::Template ? ".template.json" : ".asset.json";
  std::optional<std::string> text = ReadContentFile(root, path, extension);
  // A file that cannot be read gives null without a log line here; the readers below log broken
  // content.
  if (!text) return nullptr;
  const std::string origin = (root / (path + extension)).string();
  return kind == Kind::Template ? ReadTemplate(*text, origin) : ReadDataAsset(*text, origin);
}

}  // namespace

std::shared_ptr<Asset> Resources::Load(std::string_view path, const std::type_info& type) {
  const Kind kind = ResourcesKindOf(type);
  std::pair<Kind, std::string> key{kind, std::string(path)};
  if (const auto cached = g_resourcesState.cache.find(key); cached != g_resourcesState.cache.end()) return cached->second;
  if (std::find(g_resourcesState.loading.begin(), g_resourcesState.loading.end(), key) != g_resourcesState.loading.end()) {
    Debug::LogError(fmt::format("Resources: \"{0}\" refers to itself", path));
    return nullptr;
  }
  // Nested loads push and pop in pairs, so pop_back removes this very key. If A names B and B
  // names A, the list holds A and B when A is asked for again, and that inner call returns null.
  g_resourcesState.loading.push_back(key);
  std::shared_ptr<Asset> asset = ReadAsset(kind, key.second);
  g_resourcesState.loading.pop_back();
  // Failures are not cached, so the next Load of this path tries the file again.
  if (!asset) return nullptr;
  asset->SetName(LastPart(path));
  asset->SetPath(key.second);
  g_resourcesState.cache.emplace(std::move(key), asset);
  return asset;
}

std::shared_ptr<Asset> Resources::FromText(const std::string& text, const std::type_info& type, const std::string& origin) {
  switch (ResourcesKindOf(type)) {
    case Kind::Template: return ReadTemplate(text, origin);
    case Kind::Text: return std::make_shared<TextAsset>(text);
    case Kind::Data: return ReadDataAsset(text, origin);
  }
  return nullptr;
}

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
  // An asset freed here may have been the last holder of another, so sweep until nothing changes.
  for (bool dropped = true; dropped;) {
    dropped = false;
    for (auto entry = g_resourcesState.cache.begin(); entry != g_resourcesState.cache.end();) {
      // A count of 1 means the cache is the only holder. If A holds B and B comes first in the
      // map, the first pass keeps B (count 2) and erases A; the second finds B at 1 and erases it.
      if (entry->second.use_count() == 1) {
        entry = g_resourcesState.cache.erase(entry);
        dropped = true;
      } else {
        ++entry;
      }
    }
  }
  return std::make_shared<UnloadOperation>();
}

std::filesystem::path Resources::Root() {
  if (!g_resourcesState.rootSet) return std::filesystem::path(Application::streamingAssetsPath()) / "resources";
  return g_resourcesState.root;
}

void Resources::SetRoot(std::filesystem::path root) {
  g_resourcesState.root = std::move(root);
  // Tests the stored path, since the parameter has been moved from. An empty path brings back the
  // default folder.
  g_resourcesState.rootSet = !g_resourcesState.root.empty();
  // Assets held elsewhere live on, but loading their path again makes a new object.
  g_resourcesState.cache.clear();
}

}  // namespace engine
