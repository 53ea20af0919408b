/*
 * Builds small trees of named engine objects and checks the transform helpers against them:
 * lifting sorting orders, searching, listing, sorting, turning and clearing. Make creates the
 * nodes, and the order of the calls is the order of the children, which the searches and listings
 * depend on. Names and ChildNames turn a result into one comma-separated string, so a comparison
 * covers order as well as membership.
 */
#include "src/core/transform_extensions.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/hit_box.h"
#include "platform/ui/text_mesh.h"
#include "tests/testing/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::Transform;

class TransformExtensionsTest : public kr_test::EngineTest {
protected:
    // Without a parent the node stays a root of its own; with one it becomes the last child so
    // far.
    Transform* Make(const char* name, Transform* parent = nullptr) {
        GameObject* obj = GameObject::Create(name);
        if (parent != nullptr) obj->transform()->SetParent(parent);
        return obj->transform();
    }
    static std::string Names(const std::vector<Transform*>& list) {
        std::string out;
        for (const Transform* t : list) out += (out.empty() ? "" : ",") + t->name();
        return out;
    }
    static std::string ChildNames(const Transform& tr) {
        std::string out;
        for (int i = 0; i < tr.childCount(); ++i) out += (out.empty() ? "" : ",") + tr.GetChild(i)->name();
        return out;
    }
};

struct TransformMarker : engine::Component {};

// A highlighted row lifted by 10: its sprites and labels at every depth, its hit boxes only when asked.
TEST_F(TransformExtensionsTest, AddToSortingOrderRecursivelyLiftsTheChosenKindsOfTheWholeTree) {
    Transform* row = Make("Row");
    Transform* icon = Make("Icon", row);
    // The label hangs three levels below the row, under a "Text" node with nothing to lift, so the
    // walk has to pass through empty nodes.
    Transform* caption = Make("Caption", Make("Text", icon));
    auto* rowSprite = row->gameObject()->AddComponent<ui::Sprite>();
    auto* iconSprite = icon->gameObject()->AddComponent<ui::Sprite>();
    iconSprite->SetSortingOrder(3);
    auto* label = caption->gameObject()->AddComponent<ui::TextMesh>();
    auto* box = row->gameObject()->AddComponent<ui::HitBox>();
    icon->gameObject()->SetActive(false);  // inactive objects change too

    TransformExtensions::AddToSortingOrderRecursively(row, 10, true, true, false);
    EXPECT_EQ(rowSprite->SortingOrder(), 10);
    // 3 + 10: the amount is added to the order already there, not put in its place.
    EXPECT_EQ(iconSprite->SortingOrder(), 13);
    EXPECT_EQ(label->SortingOrder(), 10);
    EXPECT_EQ(box->center.z, 0.0f);

    // Only the last flag is set, which stands for the hit boxes. They carry the shift in center.z,
    // 0 - 20 = -20, and the sprite keeps its 10.
    TransformExtensions::AddToSortingOrderRecursively(row, -20, false, false, true);
    EXPECT_EQ(rowSprite->SortingOrder(), 10);
    EXPECT_EQ(box->center.z, -20.0f);
    // A null root is accepted and nothing happens; the check is that the call returns.
    TransformExtensions::AddToSortingOrderRecursively(nullptr, 10, true, true, true);
}

TEST_F(TransformExtensionsTest, FindInHierarchyTestsChildrenBeforeDescending) {
    // root ─ a ─ target(deep)
    //      └ b ─ x ─ target(deeper)
    //      └ target(shallow, last child)
    Transform* root = Make("root");
    Transform* a = Make("a", root);
    Transform* deep = Make("target", a);
    Transform* b = Make("b", root);
    Transform* x = Make("x", b);
    Make("target", x);
    Transform* shallow = Make("target", root);
    // The last child wins over the target under a, which a plain depth-first walk would meet
    // first.
    EXPECT_EQ(TransformExtensions::FindInHierarchy(*root, "target"), shallow);
    // A name with a slash is a path tried at the nodes on the way down: root has no child x, but b
    // has.
    EXPECT_EQ(TransformExtensions::FindInHierarchy(*root, "x/target"), x->GetChild(0));
    EXPECT_EQ(TransformExtensions::FindInHierarchy(*a, "target"), deep);
    EXPECT_EQ(TransformExtensions::FindInHierarchy(*root, "missing"), nullptr);
    // The listing, unlike the search, is depth-first: the start node, then each child followed by
    // its own subtree.
    EXPECT_EQ(Names(TransformExtensions::GetAllChildrenRecursively(*root)), "root,a,target,b,x,target,target");
    // Nearest parent first, and the start node is left out.
    EXPECT_EQ(Names(TransformExtensions::GetAllParentsRecursively(*x)), "b,root");
}

TEST_F(TransformExtensionsTest, SortRecursivelyOrdersFoldersFirstThenNamesAtEveryLevel) {
    Transform* root = Make("root");
    Transform* b = Make("b", root);
    Make("a", root);
    Transform* c = Make("c", root);
    Make("z", b);
    Make("Y", b);
    Make("y", b);
    // This child makes c a folder; a stays the only childless node under root.
    Make("k", c);
    TransformExtensions::SortRecursively(*root, true, true);
    // The folders b and c lead although a comes before them by name.
    EXPECT_EQ(ChildNames(*root), "b,c,a");
    EXPECT_EQ(ChildNames(*b), "y,Y,z") << "case only breaks ties, lower case first";
    TransformExtensions::SortRecursively(*root, false, false);
    EXPECT_EQ(ChildNames(*root), "c,b,a");
    // The exact reverse of y,Y,z: the tie between the two cases turns round too.
    EXPECT_EQ(ChildNames(*b), "z,Y,y");
}

TEST_F(TransformExtensionsTest, NameSearchesAndParents) {
    Transform* root = Make("node");
    Transform* child = Make("node", root);
    Make("sticker_1", child);
    EXPECT_EQ(TransformExtensions::FindChildsInHierarchy(*root, "node").size(), 2u) << "itself included";
    EXPECT_EQ(Names(TransformExtensions::FindChildsInHierarchyContains(*root, "sticker")), "sticker_1");
    EXPECT_EQ(TransformExtensions::FindInParents(*child, "node"), root);
    EXPECT_EQ(TransformExtensions::FindInParents(*root, "node"), nullptr) << "never itself";
}

TEST_F(TransformExtensionsTest, ExcludedChildrenLeaveOutTheirWholeSubtree) {
    Transform* root = Make("root");
    root->gameObject()->AddComponent<TransformMarker>();
    Transform* sticker = Make("STICKER", root);
    sticker->gameObject()->AddComponent<TransformMarker>();
    Make("inner", sticker)->gameObject()->AddComponent<TransformMarker>();
    Make("kept", root)->gameObject()->AddComponent<TransformMarker>();
    // Of the four markers, those on STICKER and on inner below it drop out, leaving root and kept.
    // The name matches whatever its case.
    EXPECT_EQ(TransformExtensions::GetRecursiveElementsExceptChildrenOf<TransformMarker>(*root, {"sticker"}).size(), 2u);
    EXPECT_EQ(TransformExtensions::GetRecursiveElementsExceptChildrenOf<TransformMarker>(*root, {}).size(), 4u);
}

TEST_F(TransformExtensionsTest, AxisEditsChainAndLookTurnsOneAngle) {
    Transform* tr = Make("t");
    // Comparing addresses shows that the edit returns the same transform, which is what lets calls
    // be chained.
    EXPECT_EQ(&TransformExtensions::SetY(*tr, 3.0f), tr);
    EXPECT_EQ(tr->position().y, 3.0f);
    TransformExtensions::SetEulerAngleY(*tr, 90.0f);
    EXPECT_NEAR(tr->eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_NEAR(tr->eulerAngles().x, 0.0f, 1e-3f);

    tr->SetRotation(engine::Quaternion::Euler(10.0f, 0.0f, 5.0f));
    const engine::Vector3 e =
        TransformExtensions::GetLookRatation(*tr, tr->position() + engine::Vector3{1, 0, 0}, Axes::Y).eulerAngles();
    EXPECT_NEAR(e.y, 90.0f, 1e-3f);
    EXPECT_NEAR(e.x, 10.0f, 1e-3f);
    EXPECT_NEAR(e.z, 5.0f, 1e-3f);
}

TEST_F(TransformExtensionsTest, RemoveComponentAndDestroyChildren) {
    Transform* root = Make("root");
    root->gameObject()->AddComponent<TransformMarker>();
    EXPECT_TRUE(TransformExtensions::RemoveComponent<TransformMarker>(*root));
    // No frame lies between the two calls, so the removal shows at once.
    EXPECT_FALSE(TransformExtensions::RemoveComponent<TransformMarker>(*root));
    // A Ref turns false once its object is destroyed, which a plain pointer could not tell.
    engine::Ref<GameObject> a(Make("a", root)->gameObject());
    engine::Ref<GameObject> b(Make("b", root)->gameObject());
    TransformExtensions::DestroyChildren(*root);
    Frames(1);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_EQ(root->childCount(), 0);
}

}  // namespace
