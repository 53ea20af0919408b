/*
 * Builds a body with one wheel child, hands the replacer a list of child names and templates, and
 * checks what hangs under the body afterwards. A match puts an instance of the template in the
 * child's place with its position and scale; a record lacking either side leaves the child alone.
 */
#include "src/core/replace_sub_mesh_with_template.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/object_template.h"
#include "tests/testing/engine_fixture.h"

namespace {

class ReplaceSubMeshWithTemplateTest : public kr_test::EngineTest {
protected:
    engine::GameObject* body = engine::GameObject::Create("Body");
    // Child attaches to body, so body has to be declared, and thus initialized, first.
    engine::GameObject* wheel = Child("Wheel");
    ReplaceSubMeshWithTemplate* replacer = nullptr;

    engine::GameObject* Child(const char* name) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->transform()->SetParent(body->transform());
        return child;
    }
    static std::shared_ptr<engine::ObjectTemplate> Template(const char* name) {
        return std::make_shared<engine::ObjectTemplate>(Json{{"name", name}}, "test");
    }
    void Start(std::vector<ReplaceSubMeshWithTemplate::TemplateReplacement> replacements) {
        // The body is inactive while the component is added and filled, so the replacer does not
        // wake with an empty list. Activating it afterwards starts the work.
        body->SetActive(false);
        replacer = body->AddComponent<ReplaceSubMeshWithTemplate>();
        replacer->replacements = std::move(replacements);
        body->SetActive(true);
        Frames(1);
    }
};

TEST_F(ReplaceSubMeshWithTemplateTest, ChildTakesTheTemplatesPlace) {
    body->transform()->SetPosition({10, 0, 0});
    wheel->transform()->SetLocalPosition({1, 2, 3});
    wheel->transform()->SetLocalScale({2, 2, 2});
    // A Ref compares equal to null once its object is destroyed, so it can be checked after the
    // replacement.
    const engine::Ref<engine::GameObject> original = wheel;
    Start({{"Wheel", Template("BigWheel")}});
    ASSERT_EQ(body->transform()->childCount(), 1);
    engine::Transform* replaced = body->transform()->GetChild(0);
    EXPECT_EQ(replaced->gameObject()->name(), "BigWheel(Clone)");
    // The parent at x = 10 plus the local offset (1, 2, 3) gives (11, 2, 3).
    EXPECT_EQ(replaced->position(), engine::Vector3(11, 2, 3));
    EXPECT_EQ(replaced->localScale(), engine::Vector3(2, 2, 2));
    EXPECT_EQ(original, nullptr);
}

TEST_F(ReplaceSubMeshWithTemplateTest, RecordsWithoutChildOrTemplateChangeNothing) {
    // One record names a child that does not exist, the other has a null template for one that
    // does; neither may stop the scene from staying as it was.
    Start({{"Missing", Template("BigWheel")}, {"Wheel", nullptr}});
    ASSERT_EQ(body->transform()->childCount(), 1);
    EXPECT_EQ(body->transform()->GetChild(0)->gameObject(), wheel);
    EXPECT_FALSE(wheel->IsDestroyed());
}

}  // namespace
