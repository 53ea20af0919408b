/*
 * Bakes the listed scenes again and compares the result byte for byte with the mesh files kept
 * beside the content, so a scene edited without a new bake fails. A second test pins the error for
 * a scene that has no surface.
 */
#include "tools/navbake/scene_bake.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "tests/testing/engine_fixture.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as stored. A file that can't be opened gives an empty string, so a
// missing mesh shows up as a mismatch.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

using SceneBakeTest = kr_test::EngineTest;

// A map whose geometry changed without a new bake would send bots along paths through walls.
TEST_F(SceneBakeTest, TheStoredMeshOfEachMapIsItsScenes) {
    struct Map {
        const char* scene;
        const char* mesh;
    };
    // Paths are relative to KR_SOURCE_DIR. A map is checked only if it has a row here.
    const Map maps[] = {
        {"content/ugrastan/scnb_ug_arizona/scnb_ug_arizona.scene.json",
         "content/resources/Ugrastan/Maps/scnb_ug_arizona_navmesh.bytes"},
        {"content/lokmara/scnb_lk_1/scnb_lk_1.scene.json", "content/resources/Lokmara/Maps/scnb_lk_1_navmesh.bytes"},
        {"content/zundrak/battle_scifiarena/Battle_SciFiArena.scene.json",
         "content/resources/Zundrak/Maps/Battle_SciFiArena_navmesh.bytes"},
        {"content/gorvint/scnb_gv_1/scnb_gv_1.scene.json", "content/resources/Gorvint/Maps/scnb_gv_1_navmesh.bytes"},
        {"content/dolquay/scnb_dq_map_01/scnb_dq_map_01.scene.json", "content/resources/Dolquay/Maps/scnb_dq_map_01_navmesh.bytes"},
        // The range of the headless battle tests.
        {"tests/fixtures/battle/scnb_test_range.json", "tests/fixtures/battle/scnb_test_range_navmesh.bytes"},
    };
    for (const Map& map : maps) {
        SCOPED_TRACE(map.scene);
        std::string error;
        const auto baked = navbake::BakeScene(Read(fs::path(KR_SOURCE_DIR) / map.scene), error);
        // A failed bake ends the whole test, leaving later maps unchecked, while a stale mesh
        // below lets the loop go on.
        ASSERT_TRUE(baked) << error;
        const std::string stored = Read(fs::path(KR_SOURCE_DIR) / map.mesh);
        // Compared inside EXPECT_TRUE so that a mismatch prints the advice and not two binary
        // files.
        EXPECT_TRUE(stored == std::string(baked->begin(), baked->end()))
            << "the stored mesh is out of date: run tools/navbake on the scene";
    }
}

TEST_F(SceneBakeTest, ASceneWithoutASurfaceBakesNothing) {
    std::string error;
    EXPECT_FALSE(navbake::BakeScene(R"({"objects": [{"name": "Ground"}]})", error));
    EXPECT_EQ(error, "the scene has no navigation surface");
}

}  // namespace
