/*
 * Builds a server chooser, its window and its row factory in code, wakes them together and returns
 * pointers to the three for a test to drive.
 */
#include "tests/startup/chooser_window.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/engine/object_template.h"
#include "platform/engine/resources.h"
#include "platform/engine/transform.h"
#include "src/core/dispatcher.h"

namespace kr_test {

ChooserWindow OpenChooserWindow() {
    engine::Resources::SetRoot(std::filesystem::path(KR_SOURCE_DIR) / "content" / "resources");
    const auto row = engine::Resources::Load<engine::ObjectTemplate>("Ugrastan/GUIPrefabs/Loading/ChooseServerButtonUG");
    EXPECT_NE(row, nullptr);
    // EXPECT_NE lets the function go on, so this return keeps a missing template from being used
    // below.
    if (!row) return {};
    engine::GameObject* root = engine::GameObject::Create("ServerChooser");
    root->SetActive(false);
    ChooserWindow made;
    made.chooser = root->AddComponent<Kroval::Loading::ServerChooser>();
    made.window = engine::GameObject::Create("Window");
    made.window->transform()->SetParent(root->transform(), false);
    made.factory = engine::GameObject::Create("Rows")->AddComponent<Factory>();
    made.factory->transform()->SetParent(made.window->transform(), false);
    made.factory->prefab = row;
    made.factory->itemsParent = made.factory->transform();
    made.factory->cols = 1;
    made.chooser->wrapper = made.window;
    made.chooser->factory = made.factory;
    root->SetActive(true);
    // Sent after the activation, so that the chooser is awake and wired when the event arrives.
    Dispatcher::SendLocalEvent(EventId::AfterWebPlatformDefined);
    return made;
}

}  // namespace kr_test
