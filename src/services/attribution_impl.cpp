/*
 * Sets up the attribution service once and passes milestones on to it. `Awake` must have
 * registered an instance before `TrackRichEvent` can send anything, and events that come earlier
 * are not queued. `s_instance` is the shared state that decides both.
 */
#include "src/services/attribution_impl.h"

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/scene_manager.h"
#include "src/startup/loading.h"

KR_COMPONENT(AttributionImpl, KR_FIELD(developerKey), KR_FIELD(appId));

void AttributionImpl::Awake() {
    // A second component returns before the setup below, so the service is not initialised twice.
    // Only the component is destroyed, not its object.
    if (s_instance != nullptr && s_instance != this) {
        engine::Object::Destroy(this);
        return;
    }
    s_instance = this;
    engine::DontDestroyOnLoad(gameObject());
    sdk::Attribution& service = sdk::Attribution::Current();
    if (engine::Debug::isDebugBuild()) service.SetDebug(true);
    service.Init(developerKey, Loading::kAttributionCallbacksName);
    service.SetAppId(appId);
}

void AttributionImpl::OnDestroy() {
    // A rejected duplicate is destroyed as well, and it must not clear the registration of the
    // instance still in use.
    if (s_instance == this) s_instance = nullptr;
}

void AttributionImpl::TrackRichEvent(std::string_view name, const sdk::Attribution::Values& values) {
    if (s_instance == nullptr) {
        engine::Debug::LogError(fmt::format("AttributionImpl: no attribution service, the event {0} cannot be sent", name));
        return;
    }
    // Built only for the log line, as "key: value; " pairs; the service gets the original values.
    std::string listed;
    for (const auto& [key, value] : values) listed += fmt::format("{0}: {1}; ", key, value);
    engine::Debug::Log(fmt::format("TrackRichEvent, {0}\neventValues = {1}", name, listed));
    sdk::Attribution::Current().TrackRichEvent(name, values);
}
