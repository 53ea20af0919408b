/*
 * Builds that aren't debug builds leave `Awake` before the repeating `Show` is scheduled, so only
 * a debug build polls the network.
 */
#include "src/hud/shell/ping_show.h"

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/net/network.h"
#include "platform/ui/text_mesh.h"

KR_COMPONENT(PingShow, KR_FIELD(textMesh));

namespace {

constexpr float kRefreshSeconds = 1.0f;

}  // namespace

void PingShow::Awake() {
    if (!engine::Debug::isDebugBuild()) {
        gameObject()->SetActive(false);
        return;
    }
    InvokeRepeating(&PingShow::Show, 0.0f, kRefreshSeconds);
}

void PingShow::Show() {
    // An unassigned label skips the refresh; the timer goes on.
    if (!textMesh) return;
    textMesh->SetText(net::Network::IsConnected() ? fmt::format("PING: {0}", net::Network::RoundTripTime()) : "");
}
