/*
 * Polls the touches each frame and turns the change in finger distance into a scale factor for its
 * own element. `startLength` carries the state between frames: 0 means that no pinch is being
 * measured, another value is the distance of the previous frame. Edits are reported through the
 * holder's flag, which the editor pages read when they are left.
 */
#include "src/hud/layout_editor/battle_interface_scaleable.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/transform.h"
#include "platform/ui/toggle_button.h"
#include "src/hud/layout_editor/battle_interface_agent.h"
#include "src/hud/layout_editor/battle_interface_prefab_holder.h"

KR_COMPONENT(BattleInterfaceScaleable, KR_FIELD(btnToggleable), KR_FIELD(battleInterfacePrefabHolder));

namespace {

// Needs two touches; Update calls it after checking that touchCount is above 1.
float TouchDistance() {
    return engine::Vector2::Distance(engine::Input::GetTouch(0).position, engine::Input::GetTouch(1).position);
}

}  // namespace

void BattleInterfaceScaleable::Update() {
    if (!btnToggleable || !btnToggleable->IsOn()) return;
    BattleInterfacePrefabHolder* holder = battleInterfacePrefabHolder.Get();
    const BattleInterfaceAgent* agent = gameObject()->GetComponent<BattleInterfaceAgent>();
    // Sets the flag directly, since SetIsParamsModified(false) is what forgets moves. ForgetMove
    // then makes the present position the reference for this element's next drag.
    if (holder != nullptr && agent != nullptr && holder->HasMoved(*agent) && !holder->isParamsModified()) {
        holder->_isParamModified = true;
        holder->ForgetMove(*agent);
    }
    if (engine::Input::touchCount() > 1) {
        isScaling = true;
        if (holder != nullptr) holder->_isParamModified = true;
        if (startLength == 0.0f) {
            // Remembered at the start of the pinch and written back after each scaling step, so
            // the element stays in place while it is resized.
            tempPos = transform()->localPosition();
            // Coincident fingers give no length to measure against yet.
            if (TouchDistance() < kMinPinchLength) return;
            startLength = TouchDistance();
        }
        const float distance = TouchDistance();
        // Each step is relative to the last frame: distances of 100, 110 and 121 give 1.1 twice,
        // taking a scale of 1 to 1.1 and then to 1.21.
        diffScale = distance / startLength;
        startLength = lastLength = distance;
        engine::Vector3 scale = transform()->localScale() * diffScale;
        // The x axis decides for all three: 1.9 times 1.1 is 2.09, so the scale becomes 2 on each
        // axis.
        if (scale.x > MAX_SIZE) scale = {MAX_SIZE, MAX_SIZE, MAX_SIZE};
        if (scale.x < MIN_SIZE) scale = {MIN_SIZE, MIN_SIZE, MIN_SIZE};
        transform()->SetLocalScale(scale);
        transform()->SetLocalPosition(tempPos);
        // The next frame measures against this one; a vanishing distance restarts the pinch.
        if (startLength < kMinPinchLength) startLength = 0.0f;
    } else if (isScaling) {
        // Back below two touches. The zero length makes the next pinch take a fresh position and
        // distance instead of jumping by the gap between the two gestures.
        diffScale = 1.0f;
        startLength = 0.0f;
        isScaling = false;
    }
}
