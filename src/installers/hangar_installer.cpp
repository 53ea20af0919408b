/*
 * Tells the container how to obtain each hangar object: found in the scene, created on a new
 * object, loaded from a prefab or made by a function. The two string builders supply the chat
 * controller's prefab and parent path, both ending in or containing the title's upper-case short
 * name.
 */
#include "src/installers/hangar_installer.h"

#include <algorithm>

#include "platform/di/binder.h"
#include "platform/di/context.h"
#include "platform/di/factory.h"
#include "platform/engine/ascii.h"
#include "src/battle/map_selection_scrollbar.h"
#include "src/battle/map_selector_item_pool.h"
#include "src/core/enum_names.h"
#include "src/data/game_titles.h"
#include "src/friends/chat_button.h"
#include "src/friends/chat_controller.h"
#include "src/friends/chat_item.h"
#include "src/friends/chat_manager.h"
#include "src/friends/chat_page.h"
#include "src/friends/my_new_platoons_handler.h"
#include "src/hangar/pages/map_selection.h"

namespace KR::DI {

namespace {

std::string UpperShortName() { return engine::ToAsciiUpper(GameTitles::InterfaceShortName()); }

}  // namespace

// For an interface value named `Foo` with short name `ab`, the result is
// `Foo/GUIPrefabs/Hangar/ChatWrapperAB`. The folder keeps the enum name's own case; a prefab under
// another name would not be found.
std::string HangarInstaller::ChatWrapperTemplate() {
    // The resources folder of the title is the name of its `Interface` value.
    return EnumNames::Name(GameTitles::CurInterface()) + "/GUIPrefabs/Hangar/ChatWrapper" + UpperShortName();
}

std::string HangarInstaller::ChatParentPath() {
    return "/ControllerHangar" + UpperShortName() + "/Hangar2D/TopPanel/Anchor (UpperLeft)/Chat";
}

void HangarInstaller::InstallBindings(di::Context& context) {
    context.Bind<ChatButton>().FromComponentInHierarchy(true).AsSingle();
    di::BindFactory<ChatPage::Factory>(context);
    di::BindFactory<ChatItem::Factory>(context);
    // `NonLazy` has the object built without waiting for something to ask for it, as with the chat
    // controller below.
    context.Bind<ChatManager>().FromNewComponentOnNewGameObject().AsSingle().NonLazy();
    context.Bind<ChatController>().FromComponentInNewPrefabResource(ChatWrapperTemplate(), ChatParentPath()).AsSingle().NonLazy();
    context.Bind<MyNewPlatoonsHandler>().AsSingle();
    context.Bind<MapSelection>().FromComponentInHierarchy(true).AsSingle();
    context.Bind<IMapSelection>().To<MapSelection>().FromComponentInHierarchy(true).AsSingle();
    context.Bind<MapSelectionScrollbar>().FromComponentInHierarchy(true).AsSingle();
    // Copied so that the lambda holds its own settings and does not depend on this installer's
    // lifetime. Changes to the member after this point do not reach the pool.
    const di::MemoryPoolSettings settings = mapSelectorItemPoolSettings;
    context.Bind<MapSelectorItemPool>()
        .FromMethod([settings](di::Injector& injector) {
            return std::make_shared<MapSelectorItemPool>(injector.GetContext(), settings);
        })
        .AsSingle();
}

}  // namespace KR::DI
