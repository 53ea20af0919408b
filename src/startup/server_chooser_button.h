// `ChooseServerButton`: one row of the server window: the server's name, its averaged ping with
// the indicator light and the recommended mark. It asks the server which networking region serves
// it ("/options/net", at most 10 s) and then averages the last ten pings of that region. Made by
// the chooser's grid factory; ends with the window. Main thread only.
#pragma once

#include <any>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "src/gui/containers/i_item.h"
#include "src/server/server.h"

class ActivatedUpDownButton;
class PingIndicator;

namespace Kroval::Loading {
class ServerChooser;
}
namespace ui {
class SlicedSprite;
class TextMesh;
}

class ChooseServerButton : public engine::Behaviour, public IItem {
public:
    static constexpr std::size_t PingValuesCapacityLimit = 10;
    static constexpr std::int32_t kNoPing = 999999;
    static constexpr float kRegionQuerySeconds = 10.0f;

    // Set in the row template.
    engine::Ref<ui::SlicedSprite> sizeBg;
    engine::Ref<ui::TextMesh> lblServerName;
    engine::Ref<ui::TextMesh> lblPing;
    engine::Ref<ui::TextMesh> lblPingVal;
    engine::Ref<ActivatedUpDownButton> recommendedDisabler;
    engine::Ref<ActivatedUpDownButton> infoReceivedActivator;
    engine::Ref<PingIndicator> pingIndicator;

    // [the row's Http::Server, a ParamDict whose "ServerChooser" is the chooser].
    void Initialize(const std::vector<std::any>& parameters) override;
    bool IsDestroyed() const override { return false; }
    engine::Vector2 GetSize() const override;
    std::string GetUniqId() const override;
    engine::Transform* MainTransform() override;
    void UpdateElements() override {}

    // The player pressed the row.
    void OnClick();
    // Takes the region's current ping as a new sample.
    void SetPing();

    bool IsRecommended() const;
    void SetIsRecommended(bool value);
    std::int32_t Ping() const { return m_ping; }
    void SetPing(std::int32_t ping) { m_ping = ping; }
    // The networking region's code, or nothing when none was found for the server.
    const std::optional<std::string>& Region() const { return m_region; }
    void SetRegion(std::optional<std::string> code) { m_region = std::move(code); }
    const Http::Server* ServerRecord() const { return m_server ? &*m_server : nullptr; }

private:
    engine::Routine ServerStatusRequest();

    std::optional<Http::Server> m_server;
    engine::Ref<Kroval::Loading::ServerChooser> m_serverChooser;
    std::deque<std::int32_t> m_pingValues;
    std::int32_t m_ping = kNoPing;
    std::optional<std::string> m_region;
};
