// A whole battle, headless, on the test range of tests/fixtures/battle (walls with a gap, a ramp
// onto a plateau, two bonus points, bounds, and its stored navigation mesh): this client is the
// offline room's master (or joins another player's room, see `Options::joinRoom`), its own tank
// of the title is driven by the client's battle pilot through the touch controls, and the bot
// dispatcher brings the bots, all on the real templates, shells, physics and brains. With a game
// server's client wired before (its game data and battle report), the battle reports to it;
// without, its start counts as accepted. The draws are seeded and the pool work is waited for
// between frames, so a run repeats. Needs a running engine; the first scene makes the input
// manager, which then serves the whole process, as the client's does. gtest-free, so the
// benchmarks use it too. One at a time, main thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/delegate.h"
#include "src/battle/stat_table_link.h"
#include "src/data/game.h"
#include "src/data/game_settings.h"

class AssetBundleManager;
class VehicleController;

namespace engine {
class GameObject;
class SceneSource;
}

namespace kr_test {

// The range's score table: it has no screen, and its respawn countdown is the scene's.
class RangeScoreTable : public StatTableLink {
public:
    void Show(const Rows& /*rows*/, std::int32_t /*ownId*/, StatTableState state) override { m_state = state; }
    void Hide() override { m_state = StatTableState::None; }
    bool OnScreen() const override { return m_state != StatTableState::None; }
    StatTableState State() const override { return m_state; }
    void AddRespawnCounterHandler(engine::Delegate<void()> handler) override { m_handlers.push_back(handler); }
    void RemoveRespawnCounterHandler(const engine::Delegate<void()>& handler) override { std::erase(m_handlers, handler); }
    // Copied first: a handler may remove itself.
    void EndRespawnCounter() const {
        const std::vector<engine::Delegate<void()>> handlers = m_handlers;
        for (const auto& handler : handlers) handler();
    }

private:
    StatTableState m_state = StatTableState::None;
    std::vector<engine::Delegate<void()>> m_handlers;
};

class BattleScene {
public:
    static constexpr const char* kSceneName = "scnb_test_range";
    // The frame of the run: one fixed step.
    static constexpr float kFrame = 0.02f;

    struct Options {
        std::int32_t seed = 1;
        // The room's bots: the dispatcher's cap, and enough players for it.
        std::int32_t bots = 9;
        bool pilot = true;
        // A battle scene of the title's bundles, opened as the client opens it, in place of the range.
        std::string scene{};
        // The title the run plays, with its own server options and bundles.
        Interface title = Interface::Ugrastan;
        GameSettings::GameMode mode = GameSettings::GameMode::Deathmatch;
        // The client connects to the networking backend the test installed and its matchmaker
        // joins the room another player made there, in place of opening the offline room.
        bool joinRoom = false;
        // The scene's own stat table, with its count-downs and buttons, in place of the range's
        // stand-in (for a scene of the title's bundles).
        bool sceneTable = false;
    };

    // Lays the range, its resources and the packed bundles into `folder` and reads the server
    // options of the stand-in game server, with the options' bot counts raised to `options.bots`.
    BattleScene(std::filesystem::path folder, Options options);
    ~BattleScene();

    // Opens the range (or the chosen scene); empty when the battle scene is open, else what failed.
    std::string Open();
    // Frames of `kFrame` for `seconds` of driven time; `afterFrame` runs after each. A bot the
    // dispatcher is building on its worker is waited for between two frames, so runs repeat.
    void Run(float seconds, const std::function<void()>& afterFrame = {});
    // Runs `seconds` as `Run` does; the distance all the bots travelled meanwhile.
    float RunCountingBotTravel(float seconds, const std::function<void()>& afterFrame = {});
    // Runs until `done` or `seconds` have passed; whether it is done.
    bool RunUntil(const std::function<bool()>& done, float seconds);

    static VehicleController* Own();
    // The registered bots, by player id.
    static std::vector<VehicleController*> Bots();

private:
    void Frame();
    // The range's score table has no respawn counter of its own: its countdown ends here, the
    // respawn time after the table opened on the own death (not with the scene's own table).
    void EndRespawnCountdown();

    RangeScoreTable m_table;
    std::filesystem::path m_folder;
    Options m_options;
    AssetBundleManager* m_bundles = nullptr;
    // Goes with the scene: the pilot's touch controller is the input manager's.
    engine::Ref<engine::GameObject> m_pilot;
    // The range's scenes, asked while this battle lasts.
    std::shared_ptr<engine::SceneSource> m_scenes;
    // When the score table opened after the own death; negative while it is not shown so.
    float m_deadSince = -1.0f;
};

}  // namespace kr_test
