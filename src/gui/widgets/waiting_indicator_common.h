// `WaitingIndicatorCommon`: the stepped indicator that makes its own wrapper from
// `wrapperPrefab` (at the top of the scene) and, when a scene change destroys it, makes a new,
// hidden one in the invoke phase of that frame. A component; main thread only.
#pragma once

#include <memory>

#include "platform/engine/object_template.h"
#include "src/gui/widgets/waiting_indicator_gv.h"

class WaitingIndicatorCommon : public WaitingIndicatorGV {
public:
    std::shared_ptr<engine::ObjectTemplate> wrapperPrefab;

    void Awake() override;
    void OnDestroy() override;

private:
    void CreateWrapper();
    void HandleWrapperDestroy();
    void ReplaceWrapper();
};
