// `PingShow`: the ping to the networking service on a label of the head-up display, for
// development builds only (elsewhere its object is switched off at creation): "PING: {0}" in
// milliseconds, refreshed every second, empty while not connected. A component; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"

namespace ui {
class TextMesh;
}

class PingShow : public engine::Behaviour {
public:
    engine::Ref<ui::TextMesh> textMesh;

    void Awake() override;

private:
    void Show();
};
