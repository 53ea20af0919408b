/*
 * Packs the folders under a content root that hold a bundle.json, each into one JSON bundle file,
 * and writes these together with a manifest bundle and a list of sizes. PackBundles first packs
 * each folder in memory, then checks and expands the dependencies, and only then writes, so a
 * failure in the first two steps leaves the output folder untouched. The bundles are kept in a map
 * by name, so the order in which folders are found does not change the output. The packing and
 * writing functions return a message, empty on success, and the first message ends the run.
 */
#include "tools/bundler/bundle_packer.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/asset_bundle_manifest.h"
#include "platform/engine/content_file.h"
#include "platform/engine/hash128.h"
#include "platform/engine/json.h"

namespace bundler {

namespace fs = std::filesystem;

namespace {

struct Bundle {
    std::string file;  // the packed bundle
    std::vector<std::string> dependencies;
};

bool EndsWith(std::string_view text, std::string_view end) {
    // The length is compared first: for a shorter text the unsigned difference would wrap and
    // substr would throw.
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

std::string ReadFile(const fs::path& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // An empty file counts as read: inserting nothing marks only `bytes` as failed, while `in`
    // fails when the file can't be opened.
    ok = static_cast<bool>(in) || in.eof();
    return bytes.str();
}

// Kind and asset name of a file, by its extension; empty kind for a file that is no asset.
std::pair<std::string, std::string> KindOf(const std::string& fileName) {
    // The first match wins, so the longer endings stand before ".json": "tank.template.json" is
    // the template "tank", where ".json" first would make it the text "tank.template". "menu.txt"
    // and "menu.json" both give "menu", which PackFolder refuses as a duplicate.
    for (const auto& [end, kind] : {std::pair{".template.json", "template"}, std::pair{".asset.json", "data"},
                                    std::pair{".scene.json", "scene"}, std::pair{".txt", "text"}, std::pair{".json", "text"}}) {
        if (EndsWith(fileName, end)) return {kind, fileName.substr(0, fileName.size() - std::string_view(end).size())};
    }
    return {};
}

// The resource template at `path` (under the resources folder) as the bundle's asset `assetName`,
// its root object renamed to that name: several vehicles share one body this way.
std::string AddResourceTemplate(const fs::path& resources, const std::string& bundleName, const std::string& assetName,
                                const Json& path, std::map<std::string, Json>& assets) {
    if (!path.is_string() || !engine::IsSafeRelativeName(path.get<std::string>())) {
        return fmt::format("{0}: the template \"{1}\" names no resource path", bundleName, assetName);
    }
    bool ok = false;
    const std::string file = path.get<std::string>() + ".template.json";
    // Parsing without exceptions gives a discarded value for malformed text, which is no object,
    // so bad JSON and an unreadable file end in the same message.
    Json original = Json::parse(ReadFile(resources / file, ok), nullptr, false);
    if (!ok || !original.is_object() || !original.contains("objects") || !original["objects"].is_array() ||
        original["objects"].empty() || !original["objects"][0].is_object()) {
        return fmt::format("{0}: the template \"{1}\" finds no template at {2}", bundleName, assetName, file);
    }
    original["objects"][0]["name"] = assetName;
    // The map also holds the folder's own files, and emplace keeps the first entry, so a template
    // named like a file is reported and not swapped in.
    if (!assets.emplace(assetName, Json{{"name", assetName}, {"kind", "template"}, {"text", original.dump()}}).second) {
        return fmt::format("{0}: two files give the asset \"{1}\"", bundleName, assetName);
    }
    return {};
}

std::string PackFolder(const fs::path& folder, const fs::path& resources, const std::string& name, Bundle& bundle) {
    bool ok = false;
    const Json settings = Json::parse(ReadFile(folder / "bundle.json", ok), nullptr, false);
    if (!ok || !settings.is_object()) return fmt::format("{0}/bundle.json is not a JSON object", name);
    if (const auto dependencies = settings.find("dependencies"); dependencies != settings.end()) {
        for (const Json& dependency : *dependencies) {
            if (!dependency.is_string()) return fmt::format("{0}: dependencies are bundle names", name);
            bundle.dependencies.push_back(dependency.get<std::string>());
        }
    }
    std::map<std::string, Json> assets;  // by name, so the file does not depend on the folder's order
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string fileName = entry.path().filename().string();
        // Subfolders are passed over here; one with its own bundle.json becomes a separate bundle.
        // A file of an unknown kind, by contrast, stops the packing.
        if (!entry.is_regular_file() || fileName == "bundle.json") continue;
        const auto [kind, assetName] = KindOf(fileName);
        if (kind.empty()) return fmt::format("{0}/{1}: not a kind of asset a bundle holds", name, fileName);
        std::string text = ReadFile(entry.path(), ok);
        if (!ok) return fmt::format("{0}/{1}: can't be read", name, fileName);
        if (!assets.emplace(assetName, Json{{"name", assetName}, {"kind", kind}, {"text", std::move(text)}}).second) {
            return fmt::format("{0}: two files give the asset \"{1}\"", name, assetName);
        }
    }
    if (const auto templates = settings.find("templates"); templates != settings.end()) {
        if (!templates->is_object()) return fmt::format("{0}: templates map asset names to resource paths", name);
        for (const auto& [assetName, path] : templates->items()) {
            if (std::string failure = AddResourceTemplate(resources, name, assetName, path, assets); !failure.empty())
                return failure;
        }
    }
    Json list = Json::array();
    for (auto& [assetName, asset] : assets) list.push_back(std::move(asset));
    // File texts were taken in as raw bytes; dump is what checks their encoding, and it throws on
    // invalid UTF-8.
    try {
        bundle.file = Json{{"bundle", 1}, {"name", name}, {"assets", std::move(list)}}.dump();
    } catch (const Json::exception&) {
        return fmt::format("{0}: a file is not UTF-8 text", name);
    }
    return {};
}

// Every bundle the named one needs, directly or through others, in first-seen order.
void CollectDependencies(const std::map<std::string, Bundle>& bundles, const std::string& name,
                         std::vector<std::string>& out) {
    for (const std::string& dependency : bundles.at(name).dependencies) {
        if (std::find(out.begin(), out.end(), dependency) != out.end()) continue;
        // Added before going deeper, which is what ends a cycle: for A needing B and B needing A,
        // the list for A becomes B, A, and the next B is already in it.
        out.push_back(dependency);
        CollectDependencies(bundles, dependency, out);
    }
}

std::string WriteFile(const fs::path& path, const std::string& bytes) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    return out ? std::string{} : fmt::format("{0}: can't be written", path.string());
}

}  // namespace

std::string PackBundles(const fs::path& contentRoot, const fs::path& outFolder, std::string_view platformName,
                        const std::vector<std::string>& topFolders) {
    std::map<std::string, Bundle> bundles;
    std::error_code error;
    // Advancing with `error` ends the loop on a failed step instead of throwing; the check after
    // the loop reports it.
    for (auto it = fs::recursive_directory_iterator(contentRoot, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        if (!it->is_regular_file() || it->path().filename() != "bundle.json") continue;
        // For maps/desert under the root the name is "maps/desert" and the top folder "maps"; a
        // name without a slash is its own top folder.
        const std::string name = fs::relative(it->path().parent_path(), contentRoot).generic_string();
        const std::string top = name.substr(0, name.find('/'));
        if (!topFolders.empty() && std::find(topFolders.begin(), topFolders.end(), top) == topFolders.end()) continue;
        // The manifest bundle is written under the platform's name, so a bundle of that name would
        // be overwritten.
        if (!engine::IsSafeRelativeName(name) || name == platformName) return fmt::format("\"{0}\" can't name a bundle", name);
        if (std::string failure = PackFolder(it->path().parent_path(), contentRoot / "resources", name, bundles[name]); !failure.empty()) return failure;
    }
    if (error) return fmt::format("{0}: {1}", contentRoot.string(), error.message());

    std::vector<engine::AssetBundleManifest::Entry> entries;
    Json sizes = Json::object();
    for (const auto& [name, bundle] : bundles) {
        for (const std::string& dependency : bundle.dependencies) {
            // A bundle left out by topFolders is not in the map, so depending on it fails here as
            // well.
            if (!bundles.contains(dependency) || dependency == name) {
                return fmt::format("{0}: the dependency \"{1}\" is no other bundle", name, dependency);
            }
        }
        std::vector<std::string> dependencies;
        CollectDependencies(bundles, name, dependencies);
        if (std::find(dependencies.begin(), dependencies.end(), name) != dependencies.end()) {
            return fmt::format("{0}: its dependencies lead back to it", name);
        }
        // The hash is of the packed bytes, which follow asset names in sorted order, so the same
        // content gives the same hash.
        entries.push_back({name, engine::Hash128::OfBytes(bundle.file), std::move(dependencies)});
        sizes[name] = Json{{"size", bundle.file.size()}};
    }
    const engine::AssetBundleManifest manifest(std::move(entries));
    const Json manifestBundle{{"bundle", 1},
                              {"name", platformName},
                              {"assets", Json::array({Json{{"name", "AssetBundleManifest"},
                                                           {"kind", "manifest"},
                                                           {"text", manifest.ToJson().dump()}}})}};
    // The manifest comes after the bundles: if one of them can't be written, this run writes no
    // manifest naming it.
    for (const auto& [name, bundle] : bundles) {
        if (std::string failure = WriteFile(outFolder / name, bundle.file); !failure.empty()) return failure;
    }
    const std::string platform(platformName);
    if (std::string failure = WriteFile(outFolder / platform, manifestBundle.dump()); !failure.empty()) return failure;
    return WriteFile(outFolder / (platform + ".json"), sizes.dump(2));
}

}  // namespace bundler
