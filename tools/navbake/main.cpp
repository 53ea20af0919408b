// Bakes the navigation mesh of a battle scene and stores it where the scene's surface reads it, so
// the battle starts without baking. Only the scene's geometry counts: the game's components are
// not part of this tool and are left out as the scene loads.
//   navbake <scene.json> <out.bytes>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/runtime.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_source.h"
#include "platform/nav/nav_mesh_data.h"
#include "platform/nav/nav_mesh_surface.h"
#include "platform/net/writer.h"

namespace {

class OneSceneFile : public engine::SceneSource {
public:
    explicit OneSceneFile(std::string text) : m_text(std::move(text)) {}
    std::optional<SceneFile> Read(std::string_view) override { return SceneFile{m_text, "navbake"}; }

private:
    std::string m_text;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: navbake <scene.json> <out.bytes>\n", stderr);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
        std::fprintf(stderr, "navbake: cannot read %s\n", argv[1]);
        return 1;
    }
    engine::Debug::SetMinimumLevel(engine::LogLevel::Exception);
    engine::Runtime runtime;
    engine::SceneManager::AddSceneSource(std::make_shared<OneSceneFile>(text.str()));
    engine::SceneManager::LoadScene("navbake");
    runtime.RunFrames(1, 0.02f);
    nav::NavMeshSurface* surface = nav::NavMeshSurface::Instance();
    if (surface == nullptr) {
        std::fprintf(stderr, "navbake: %s has no navigation surface\n", argv[1]);
        return 1;
    }
    surface->navMeshData = nullptr;
    if (!surface->BuildNavMesh()) {
        std::fprintf(stderr, "navbake: the mesh of %s did not bake\n", argv[1]);
        return 1;
    }
    net::Writer bytes;
    nav::EncodeNavMeshData(*surface->data(), bytes);
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.Bytes().data()), static_cast<std::streamsize>(bytes.Bytes().size()));
    if (!out) {
        std::fprintf(stderr, "navbake: cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("navbake: %s: %zu bytes\n", argv[2], bytes.Bytes().size());
    return 0;
}
