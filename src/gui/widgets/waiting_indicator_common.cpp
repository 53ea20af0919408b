#include "src/gui/widgets/waiting_indicator_common.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "src/gui/widgets/waiting_indicator_wrapper.h"

KR_DERIVED_COMPONENT(WaitingIndicatorCommon, WaitingIndicatorGV, KR_FIELD(wrapperPrefab));

void WaitingIndicatorCommon::Awake() { CreateWrapper(); }

void WaitingIndicatorCommon::OnDestroy() {
    if (wrapper) wrapper->OnDestroyEvent.Remove({this, &WaitingIndicatorCommon::HandleWrapperDestroy});
}

void WaitingIndicatorCommon::CreateWrapper() {
    wrapper = nullptr;
    if (!wrapperPrefab) {
        engine::Debug::LogError("WaitingIndicatorCommon.wrapperPrefab == null!");
        return;
    }
    engine::GameObject* made = engine::Instantiate(*wrapperPrefab);
    if (made == nullptr) return;
    wrapper = made->GetComponent<WaitingIndicatorWrapper>();
    if (wrapper) wrapper->OnDestroyEvent.Add({this, &WaitingIndicatorCommon::HandleWrapperDestroy});
}

void WaitingIndicatorCommon::HandleWrapperDestroy() {
    if (wrapper) wrapper->OnDestroyEvent.Remove({this, &WaitingIndicatorCommon::HandleWrapperDestroy});
    wrapper = nullptr;
    // Not inside the destruction: a scene change is over by the invoke phase, so the new wrapper
    // lives in the scene that opens, and nothing is made while the engine itself shuts down.
    Invoke({this, &WaitingIndicatorCommon::ReplaceWrapper}, 0.0f);
}

void WaitingIndicatorCommon::ReplaceWrapper() {
    if (wrapper) return;
    CreateWrapper();
    Hide();
}
