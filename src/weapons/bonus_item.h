// `BonusItem`: one battle bonus on the map, a component of every bonus template. It floats above the
// terrain and turns, casts a small shadow, and asks for its take when a vehicle touches it (the
// master's bonus dispatcher decides who gets it). A map bonus stays hidden behind the appearance of
// its `MapBonus` until its appearance time; a kill bonus shows at once. Made by the dispatcher's
// spawn routine, which runs `OnNetInstantiate`; it ends when the master removes it from the room,
// on every client. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/net/network_view.h"
#include "src/data/bonus_type.h"
#include "src/fx/scenery/map_bonus_item.h"
#include "src/weapons/bonus_info.h"

class InstantiationDataBonus;
class VehicleEffect;
namespace engine {
class GameObject;
class Transform;
}
namespace render {
class Renderer;
}

class BonusItem : public engine::Behaviour, public MapBonusItem {
public:
    using BonusType = ::BonusType;
    using BonusInfo = ::BonusInfo;

    // Height above the object from which the terrain below is sought.
    static constexpr float RAYCAST_OFFSET = 4.0f;

    // The set-up on every client: the payload's record, the dispatcher's list, a map bonus's point
    // locked (point 0 too, which the record cannot tell from none),
    // the name "Bonus_<view id>", height and shadow, and the appearance of a map bonus. A view
    // without a bonus payload logs an error and leaves the bonus inert.
    void OnNetInstantiate(const net::MessageInfo& info);

    bool IsTaken() const { return isTaken; }
    // Visible exactly when not taken.
    void SetIsTaken(bool taken);
    bool IsMapBonus() const { return isMapBonus; }
    std::int32_t Id() const { return netView.ViewId; }
    net::NetworkView& NetView() { return netView; }
    const BonusInfo& Info() const { return info; }

    // On the terrain below, `levitationHeight` up; without terrain the master removes the bonus.
    void SetHeight();
    // The shadow laid on the terrain under the bonus, hidden above quality level 2.
    void SetShadow();

    // ---- MapBonusItem ----
    void SetVisible(bool visible) override;
    double AppearanceTime() const override { return info.appearanceTime; }
    float MapBonusAppearanceTime() const override;

    void Update() override;
    // The pick-up: the touching vehicle's effect, then its take request to all.
    void OnTriggerEnter(physics::Collider& other) override;
    // The point unlocked, the list left; on the master "bc" lowered for a map bonus and the bots told.
    void OnDestroy() override;

    BonusType bonusType = BonusType::None;
    BonusInfo info;
    bool syncByMaster = false;
    float rotationSpeed = 60.0f;
    float levitationHeight = 1.0f;
    engine::Ref<engine::Transform> shadow;
    engine::Ref<engine::GameObject> effect;
    float shadowCorrectHeight = 0.05f;
    std::int32_t terrainMask = 0;
    // What touching the bonus gives beside its take; none for most bonuses.
    std::shared_ptr<VehicleEffect> tankEffect;
    bool isMapBonus = false;
    bool isTaken = false;
    std::vector<engine::Ref<render::Renderer>> renderers;
    std::shared_ptr<InstantiationDataBonus> instantiationData;

private:
    net::NetworkView netView;
    bool registered = false;
};
