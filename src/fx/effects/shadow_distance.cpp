/*
 * Both components read the global shadow distance into a field before writing their own, because
 * the write replaces the only copy of the earlier value.
 */
#include "src/fx/effects/shadow_distance.h"

#include <algorithm>

#include "platform/engine/component_registry.h"
#include "platform/render/quality_settings.h"
#include "src/core/dispatcher.h"

KR_COMPONENT(ShadowDistance, KR_FIELD(qualityName), KR_FIELD(shadowDistance), KR_FIELD(restoreOnDestroy));
KR_COMPONENT(ShadowDistanceSwitcher, KR_FIELD(shadowDistance));

void ShadowDistance::Awake() {
    Dispatcher::Subscribe(EventId::SettingsSubmited, {this, &ShadowDistance::OnSettingsSubmited},
                          Dispatcher::NORMAL_PRIORITY);
}

void ShadowDistance::Start() { UpdateShadowDistance(); }

void ShadowDistance::OnDestroy() {
    // Must name the same object and method as the subscription in Awake, or the dispatcher would
    // be left with a handler on a destroyed component.
    Dispatcher::Unsubscribe(EventId::SettingsSubmited, {this, &ShadowDistance::OnSettingsSubmited});
    if (restoreOnDestroy) render::QualitySettings::SetShadowDistance(oldDistance);
}

void ShadowDistance::UpdateShadowDistance() {
    oldDistance = render::QualitySettings::shadowDistance();
    const auto& names = render::QualitySettings::names();
    const auto found = std::find(names.begin(), names.end(), qualityName);
    // A level is matched by its name's position in the list: the third name applies at level 2. A
    // name not in the list leaves the distance alone.
    if (found != names.end() && found - names.begin() == render::QualitySettings::GetQualityLevel()) {
        render::QualitySettings::SetShadowDistance(shadowDistance);
    }
}

void ShadowDistance::OnSettingsSubmited(EventId, EventInfo*) { UpdateShadowDistance(); }

void ShadowDistanceSwitcher::Awake() {
    storedShadowDistance = render::QualitySettings::shadowDistance();
    render::QualitySettings::SetShadowDistance(shadowDistance);
}

void ShadowDistanceSwitcher::OnDestroy() { render::QualitySettings::SetShadowDistance(storedShadowDistance); }
