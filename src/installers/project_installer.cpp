/*
 * Fills the project context with the bindings that the rest of the game is injected from. The
 * template instantiator is set before anything is bound, because the `Dispatcher` is made from a
 * resource path and the container needs a way to turn that path into an object. Bindings marked
 * `NonLazy` are created without waiting for a class to ask for them; the others are made on
 * demand.
 */
#include "src/installers/project_installer.h"

#include "platform/di/binder.h"
#include "platform/di/context.h"
#include "platform/di/factory.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/object_template.h"
#include "platform/engine/resources.h"
#include "src/battle/map_selector.h"
#include "src/battle/match_maker.h"
#include "src/battle/platoon_match_maker.h"
#include "src/battle/random_map_selector_item.h"
#include "src/core/dispatcher.h"
#include "src/core/loggers_installer.h"
#include "src/friends/platoon.h"
#include "src/friends/platoon_creation_map_selector_item.h"
#include "src/friends/platoon_map_selector_item.h"
#include "src/friends/platoons_controller.h"
#include "src/hangar/pages/deep_links.h"
#include "src/progression/achievements.h"
#include "src/server/manager.h"
#include "src/server/request.h"
#include "src/server/response.h"
#include "src/services/crash_reporting_initializer.h"
#include "src/startup/asset_bundle_manager.h"

namespace KR::DI {

namespace {

engine::GameObject* InstantiateResource(std::string_view path, engine::Transform* parent) {
    // Gives null when no template is stored under the path, so a wrong path shows up as a missing
    // object and not as a failure here.
    const auto stored = engine::Resources::Load<engine::ObjectTemplate>(path);
    return stored ? engine::Instantiate(*stored, parent) : nullptr;
}

}  // namespace

void ProjectInstaller::InstallBindings(di::Context& context) {
    context.SetTemplateInstantiator(&InstantiateResource);

    LoggersInstaller loggers;
    context.Install(loggers);
    context.Bind<Dispatcher>().FromComponentInNewPrefabResource(kDispatcherTemplate).AsSingle().NonLazy();
    di::BindFactory<AssetBundleLoadLevelOperation::Factory>(context);
    // Without `NonLazy`, the manager is created when something first needs it; `AsSingle` then
    // shares that one object.
    context.Bind<AssetBundleManager>().FromNewComponentOnNewGameObject().AsSingle();
    di::BindFactory<Platoon::Factory>(context);
    context.Bind<PlatoonsController>().FromNewComponentOnNewGameObject().AsSingle().NonLazy();
    // One interface has two implementations, and the class being injected decides which it gets:
    // the two platoon tiles get `PlatoonMatchMaker`, while the random tile and `MapSelector` get
    // `MatchMaker`. `AsTransient` gives each injection its own object. These conditions cover just
    // the four classes named, so another user of `IMatchMaker` needs a line of its own.
    context.Bind<IMatchMaker>().To<PlatoonMatchMaker>().AsTransient().WhenInjectedInto<PlatoonMapSelectorItem>();
    context.Bind<IMatchMaker>().To<PlatoonMatchMaker>().AsTransient().WhenInjectedInto<PlatoonCreationMapSelectorItem>();
    context.Bind<IMatchMaker>().To<MatchMaker>().AsTransient().WhenInjectedInto<RandomMapSelectorItem>();
    context.Bind<IMatchMaker>().To<MatchMaker>().AsTransient().WhenInjectedInto<MapSelector>();
    context.Bind<Http::Manager>().FromNewComponentOnNewGameObject("HTTP Manager").AsSingle().NonLazy();
    di::BindFactory<Http::Request::Factory>(context);
    di::BindFactory<Http::Response::Factory>(context);
    // Binds the object the installer already holds instead of creating one, so the injected
    // classes read the same settings as `leaguesSettings` points to.
    context.Bind<KR::Models::Leagues::Settings>().FromInstance(leaguesSettings);
    context.Bind<CrashReportingInitializer>().FromNewComponentOnNewGameObject().AsSingle().NonLazy();
    context.Bind<Achievements>().FromNewComponentOnNewGameObject("Achievements").AsSingle().NonLazy();
    context.Bind<DeepLinks>().FromNewComponentOnNewGameObject("DeepLinks").AsSingle().NonLazy();
}

}  // namespace KR::DI
