/*
 * Tests a ring of 256 skid mark sections and the mesh arrays built from it. Adding a section
 * returns its slot, which the caller passes back as the last index to lengthen the strip, while -1
 * starts a new one. Slot s owns vertices 4s to 4s + 3 and triangle entries 6s to 6s + 5. These
 * arrays are written at once, but the mesh receives them late in the frame.
 */
#include "src/fx/scenery/skidmarks.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/render/mesh_filter.h"
#include "tests/testing/engine_fixture.h"

namespace {

const engine::Vector3 kUp{0.0f, 1.0f, 0.0f};

engine::Vector3 Along(float z) { return engine::Vector3{0.0f, 0.0f, z}; }

class SkidmarksTest : public kr_test::EngineTest {
protected:
    SkidmarksTest() {
        marks = engine::GameObject::Create("Skidmarks")->AddComponent<Skidmarks>();
        Frames(1);
    }

    // The width of 0.5 puts the section's edges 0.25 to either side of its centre.
    std::int32_t Add(engine::Vector3 pos, float intensity, std::int32_t lastIndex) {
        return marks->AddSkidMark(pos, kUp, intensity, lastIndex, 0.5f, true);
    }

    Skidmarks* marks = nullptr;
};

TEST_F(SkidmarksTest, CallsAgainstTheSlotReturnedAndTheQuadWritten) {
    struct Call {
        const char* what;
        float z;
        float intensity;
        std::int32_t lastIndex;
        std::int32_t slot;
        std::uint8_t alpha;
    };
    // The rows share one ring and run in order, so a row's last index relies on the slots filled
    // before it. Rows two and three both move 0.1, yet only the one continuing from slot 0 adds a
    // section. Half intensity gives 0.5 x 255 = 127.5, cut to 127.
    const Call calls[] = {
        {"a strip starts in slot 0", 0.0f, 1.0f, -1, 0, 255},
        {"slot 0 skips the distance test", 0.1f, 1.0f, 0, 1, 255},
        {"staying put adds nothing", 0.2f, 1.0f, 1, 1, 255},
        {"intensity 1.5 writes 255", 1.0f, 1.5f, 1, 2, 255},
        {"half intensity", 2.0f, 0.5f, 2, 3, 127},
        {"intensity -0.1 adds nothing", 3.0f, -0.1f, 3, -1, 0},
    };
    for (const Call& call : calls) {
        EXPECT_EQ(Add(Along(call.z), call.intensity, call.lastIndex), call.slot) << call.what;
        // A result of -1 must not be used as an index, and slot 0 is checked by its number alone.
        if (call.slot > 0) {
            EXPECT_EQ(marks->skidmarks[static_cast<size_t>(call.slot)].Intensity, call.alpha) << call.what;
        }
    }
    // Six calls leave four sections: staying put and the negative intensity used no slot.
    EXPECT_EQ(marks->markIndex, 4);

    // Slot 2 runs from slot 1 to z 1; the across axis of travel along +z on flat ground is -x.
    const Skidmarks::MarkSection& cur = marks->skidmarks[2];
    // The centre is stored 0.02 above the position passed in, along the upward normal.
    EXPECT_EQ(cur.Pos, (engine::Vector3{0.0f, 0.02f, 1.0f}));
    EXPECT_EQ(cur.Posl, (engine::Vector3{-0.25f, 0.02f, 1.0f}));
    EXPECT_EQ(cur.Tangent, (engine::Vector4{-1.0f, 0.0f, 0.0f, 1.0f}));
    // The quad of slot 2 starts at vertex 4 x 2 = 8. Its first two vertices are the edges of the
    // previous section and its last two those of the current one, which joins the strip without
    // gaps.
    EXPECT_EQ(marks->vertices[8], marks->skidmarks[1].Posl);
    EXPECT_EQ(marks->vertices[11], cur.Posr);
    EXPECT_EQ(marks->colors[10].a, 255);
    // Two triangles that share the edge between vertices 9 and 10, stored from entry 6 x 2 = 12.
    const std::int32_t quad[] = {8, 10, 9, 10, 11, 9};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(marks->triangles[12 + static_cast<size_t>(i)], quad[i]);

    // The first section of the strip takes both ends from the second.
    EXPECT_EQ(marks->skidmarks[0].Posl, (engine::Vector3{-0.25f, 0.02f, 0.1f}));
}

TEST_F(SkidmarksTest, AfterTheRingIsFullTheNextSectionRewritesSlotZero) {
    std::int32_t last = -1;
    // Steps of 1 are long enough to pass the distance test, so the 256 calls fill slots 0 to 255.
    for (int i = 0; i < 256; ++i) last = Add(Along(static_cast<float>(i)), 1.0f, last);
    EXPECT_EQ(last, 255);
    // Vertex 4 is the first one of slot 1, the slot that the strip start below reuses.
    const engine::Vector3 oldQuad = marks->vertices[4];
    EXPECT_EQ(Add(Along(256.0f), 1.0f, last), 0) << "the 257th section";
    EXPECT_EQ(marks->skidmarks[0].LastIndex, 255);

    // A strip-starting section in slot 1 leaves that slot's old quad in the arrays.
    EXPECT_EQ(Add(Along(500.0f), 1.0f, -1), 1);
    EXPECT_EQ(marks->vertices[4], oldQuad);
}

TEST_F(SkidmarksTest, TheMeshTakesTheArraysOnceLateInTheFrame) {
    const std::int32_t first = Add(Along(0.0f), 1.0f, -1);
    Add(Along(1.0f), 1.0f, first);
    const render::MeshPtr& mesh = marks->GetComponent<render::MeshFilter>()->sharedMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_TRUE(mesh->isDynamic());
    EXPECT_EQ(mesh->vertexCount(), 0) << "nothing uploaded before the frame ends";
    Frames(1);
    EXPECT_FALSE(marks->meshUpdated);
    // The full arrays are uploaded, 1024 vertices, although just two sections were added.
    ASSERT_EQ(mesh->vertexCount(), 256 * 4);
    EXPECT_EQ(mesh->vertices()[4], marks->vertices[4]);
    // The bounds are a fixed large box and not fitted to the vertices, so culling does not depend
    // on where the marks lie.
    EXPECT_EQ(mesh->bounds().size(), (engine::Vector3{10000.0f, 10000.0f, 10000.0f}));
}

TEST_F(SkidmarksTest, TheInstanceGoesWithItsComponent) {
    EXPECT_EQ(Skidmarks::Instance(), marks);
    auto* second = engine::GameObject::Create("Second")->AddComponent<Skidmarks>();
    // The older component may clear the shared instance only while it is the instance itself, or
    // the newer one would be lost here.
    engine::Object::Destroy(marks->gameObject());
    Frames(1);
    EXPECT_EQ(Skidmarks::Instance(), second) << "a destroyed older one leaves the newer instance";
    engine::Object::Destroy(second->gameObject());
    Frames(1);
    EXPECT_EQ(Skidmarks::Instance(), nullptr);
}

}  // namespace
