// The announcer's test scene: a voice table with one row per key (one clip named by the key's
// number), the local player 1, a battle whose own vehicle may crash and whose weapon may be ready,
// and the owner rule of vehicles (a peer speaks for its own id, actor 9 is the master).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/game_object.h"
#include "src/fx/audio/audio_game.h"
#include "src/fx/audio/voice_manager.h"
#include "tests/core/support/fake_event_senders.h"
#include "tests/fx/audio/audio_fixture.h"

namespace kr_test {

struct FakeBattle : AudioGame {
    bool HasBattle() const override { return true; }
    std::int32_t MyPlayerId() const override { return 1; }
    bool IsMyVehicleCrashing() const override { return crashing; }
    bool IsMyUsualWeaponReady() const override { return weaponReady; }
    bool MaySpeakFor(std::int32_t sender, std::int32_t playerId) const override {
        return sender == 0 || sender == 9 || sender == playerId;
    }
    engine::Transform* BattleCamera() const override { return camera; }

    bool crashing = false;
    bool weaponReady = true;
    engine::Transform* camera = nullptr;
};

class VoiceTest : public AudioTest {
protected:
    static constexpr std::int32_t kEnglish = 2;

    VoiceTest();
    ~VoiceTest() override;

    // A live table in English, every row with `triesLimit` 0, no interval and priority 0.
    VoiceManager* MakeManager();
    VoiceClip& Row(VoiceEventKey key) { return *manager->Find(kEnglish, key); }
    // The keys whose rows were asked to play since the last call.
    std::vector<std::int32_t> Asked();

    FakeBattle battle;
    FakeEventSenders senders{9};
    VoiceManager* manager = nullptr;
};

}  // namespace kr_test
