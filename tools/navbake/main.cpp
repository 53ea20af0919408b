// Bakes the navigation mesh of a battle scene and stores it where the scene's surface reads it, so
// the battle starts without baking.
//   navbake <scene.json> <out.bytes>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/engine/runtime.h"
#include "tools/navbake/scene_bake.h"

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
    engine::Runtime runtime;
    std::string error;
    const auto bytes = navbake::BakeScene(text.str(), error);
    if (!bytes) {
        std::fprintf(stderr, "navbake: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    if (!out) {
        std::fprintf(stderr, "navbake: cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("navbake: %s: %zu bytes\n", argv[2], bytes->size());
    return 0;
}
