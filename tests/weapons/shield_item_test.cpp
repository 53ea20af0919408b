// The shield items in driven time: when the vehicle's shield shows and hides per title, the owner's
// kill ending it early, the Zundrak shield's mount, and the particle shields' mesh filters, build
// and timing.
#include "src/weapons/shield_item.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/json.h"
#include "platform/engine/object_template.h"
#include "platform/engine/transform.h"
#include "platform/net/network.h"
#include "platform/net/player.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "src/battle_state/instantiation_data.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/game_data.h"
#include "src/data/records/consumable_info.h"
#include "src/vehicles/base/shield_mount.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_bodykit.h"
#include "src/weapons/shield_effect.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

using kr_test::TestVehicle;

// The bodykit's shield calls, with the network time of each.
class RecordedBodykit : public engine::Behaviour, public VehicleBodykit {
public:
    // The test needs only the shield calls, so the other overrides do nothing; they exist because
    // the interface demands them.
    void SetVehicleId(std::int32_t) override {}
    // Finishes without waiting, so code that awaits the loading goes straight on.
    engine::Task<> SpecialObjectsLoading() override { co_return; }
    void RefreshDefaultMaterials() override {}
    void DrawDecal(std::int32_t) override {}
    void DrawCamouflage(std::int32_t) override {}
    // Stamped with the engine's clock, the same one the tests read for their start time, so the
    // difference is the delay since the item was made.
    void ShowShield(bool show, float duration) override { calls.push_back({show, duration, engine::Time::time()}); }

    struct Call {
        bool show;
        float duration;
        float at;
    };
    std::vector<Call> calls;
};

class MountedVehicle : public TestVehicle, public ShieldMount {
public:
    engine::Transform* MiddleBottomPoint() const override { return point; }
    // Stays null until a test sets it, which must happen before a shield is made for this vehicle.
    engine::Transform* point = nullptr;
};

class ShieldItemTest : public kr_test::VehicleTest {
protected:
    void SetUp() override {
        GameData::consumableInfos = std::make_unique<std::vector<std::pair<std::int32_t, std::shared_ptr<ConsumableInfo>>>>();
        // The id 6 is the one Make writes into the instantiation data, and the duration of 10 is
        // what the timing checks below count with.
        GameData::consumableInfos->emplace_back(
            6, std::make_shared<ConsumableInfo>(Json::parse(R"({"id": 6, "name": "shield", "duration": 10})")));
        Join(false);
        owner = Spawn(net::Network::LocalPlayer().ActorNumber);
        // Gives the vehicle a body to carry the shield; the parent checks compare against
        // owner->Body().
        engine::GameObject::Create("Body")->transform()->SetParent(owner->transform(), false);
        bodykit = owner->gameObject()->AddComponent<RecordedBodykit>();
        owner->bodykitController = bodykit;
    }
    // Plays the part of a network instantiation by hand: the view gets its id, owner and data, is
    // registered, and only then is the item told. The data has to be in place before
    // OnNetInstantiate, since the message hands the item this view to learn whose shield it is and
    // which consumable it came from.
    template <class T>
    T* Make(VehicleController& user) {
        auto* item = engine::GameObject::Create("Shield")->AddComponent<T>();
        net::NetworkView& view = item->NetView();
        // The id lies in the owner's own range, at offset 5. Two items of one owner would
        // therefore share an id, so the first should be gone before a second is made.
        view.ViewId = user.NetView().OwnerActorNr * net::kViewIdsPerActor + 5;
        view.OwnerActorNr = user.NetView().OwnerActorNr;
        view.InstantiationData = InstantiationDataConsumable::Create(user.data->playerId, 6)->GetObjectArray();
        net::Network::RegisterView(view);
        item->OnNetInstantiate(net::MessageInfo{0, net::Network::Time(), &view});
        return item;
    }
    void Seconds(float seconds) { runtime.RunFor(seconds); }

    TestVehicle* owner = nullptr;
    RecordedBodykit* bodykit = nullptr;
};

TEST_F(ShieldItemTest, ShowsTwoSecondsInAndEndsWithItsDurationOrAtOnceInDolquay) {
    for (const Game title : {Game::Ugrastan, Game::Dolquay}) {
        SCOPED_TRACE(EnumNames::Name(title));
        GameData::SetCurrentGame(title);
        // The vehicle and its recorder serve both titles, so the calls of the previous round are
        // dropped.
        bodykit->calls.clear();
        const float start = engine::Time::time();
        // A Ref turns false once its object is destroyed, which a raw pointer could not show.
        const engine::Ref<ShieldItem> item = Make<ShieldItem>(*owner);
        EXPECT_EQ(item->transform()->parent(), owner->Body());
        // Just past the 10 s duration, so that the hiding call and the removal have both happened.
        Seconds(10.1f);
        ASSERT_EQ(bodykit->calls.size(), 2u);
        const float shownAt = title == Game::Dolquay ? 0.0f : 2.0f;
        EXPECT_TRUE(bodykit->calls[0].show);
        EXPECT_NEAR(bodykit->calls[0].at - start, shownAt, 0.05f);
        // The bodykit is told the full duration even where the shield appears 2 s late.
        EXPECT_FLOAT_EQ(bodykit->calls[0].duration, 10.0f);
        EXPECT_FALSE(bodykit->calls[1].show);
        // The end counts from the item's creation and not from its showing: in Ugrastan it is
        // visible from 2 to 10, for 8 s.
        EXPECT_NEAR(bodykit->calls[1].at - start, 10.0f, 0.05f);
        EXPECT_FALSE(item) << "the owner removed it";
    }
}

TEST_F(ShieldItemTest, TheOwnersKillEndsItAndAnotherKillDoesNot) {
    const engine::Ref<ShieldItem> item = Make<ShieldItem>(*owner);
    // The first number is the player the item compares with its owner; one above the owner's id is
    // somebody else.
    EventInfo_III other(owner->data->playerId + 1, 7, 0);
    Dispatcher::SendLocalEvent(EventId::TankKilled, &other);
    Seconds(0.1f);
    EXPECT_TRUE(item);
    EventInfo_III kill(owner->data->playerId, 7, 0);
    Dispatcher::SendLocalEvent(EventId::TankKilled, &kill);
    Seconds(0.1f);
    EXPECT_FALSE(item) << "before it was even shown";
    ASSERT_EQ(bodykit->calls.size(), 1u);
    // The hiding call is sent even though no showing call came before it.
    EXPECT_FALSE(bodykit->calls[0].show);
}

TEST_F(ShieldItemTest, WithoutABodykitNothingIsShownAndTheItemWaits) {
    owner->bodykitController = nullptr;
    const engine::Ref<ShieldItem> item = Make<ShieldItem>(*owner);
    // Longer than the duration of 10, so a shield with a bodykit would be gone by now.
    Seconds(12.0f);
    EXPECT_TRUE(item);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "[ShieldItem][ShowShield] BodykitController is null."));
}

TEST_F(ShieldItemTest, TheZundrakShieldRidesOnItsMountElseOnTheBody) {
    // This vehicle offers a ShieldMount and the plain owner does not, which selects the two
    // parents compared below.
    auto* mounted = engine::GameObject::Create("Zundrak")->AddComponent<MountedVehicle>();
    SetUpPlayerVehicle(*mounted, 40);
    mounted->point = engine::GameObject::Create("MiddleBottomPoint")->transform();
    mounted->point->SetParent(mounted->transform(), false);
    const engine::Ref<ShieldZK> onMount = Make<ShieldZK>(*mounted);
    EXPECT_EQ(onMount->transform()->parent(), mounted->point);
    const engine::Ref<ShieldZK> onBody = Make<ShieldZK>(*owner);
    EXPECT_EQ(onBody->transform()->parent(), owner->Body());
    // Both use the same 10 s record, and the mount makes no difference to the ending.
    Seconds(10.1f);
    EXPECT_FALSE(onMount);
    EXPECT_FALSE(onBody);
}

class ShieldEffectTest : public kr_test::VehicleTest {
protected:
    void SetUp() override {
        vehicle = engine::GameObject::Create("Vehicle");
        // A scale other than 1 makes the two effect classes tell apart: one keeps its effects at
        // local scale 1, the other gives them 2.
        vehicle->transform()->SetLocalScale({2, 2, 2});
        // The names cover the rules in one go: Rotor is taken only by ShieldEffectVY, Flare only
        // by ShieldEffectYVH, and Hull_LOD1, Hull2 and sticker_left by neither.
        for (const char* name : {"Hull", "Hull_LOD0", "Hull_LOD1", "Hull2", "Rotor", "sticker_left", "Flare"}) {
            engine::GameObject* mesh = engine::GameObject::Create(name);
            mesh->transform()->SetParent(vehicle->transform(), false);
            mesh->AddComponent<render::MeshRenderer>();
        }
        // Has no renderer of its own, so the shield is not among the meshes that get an effect.
        shield = engine::GameObject::Create("armor_shield");
        shield->transform()->SetParent(vehicle->transform(), false);
    }
    // Builds both prefabs from JSON in memory. Only the ending's length is a parameter, because it
    // decides how long before the shield's end the ending has to start.
    template <class T>
    T* Effect(float endDuration) {
        auto* effect = shield->AddComponent<T>();
        effect->startEffectPrefab = std::make_shared<engine::ObjectTemplate>(
            Json{{"name", "Start"}, {"components", Json::array({{{"type", "ParticleSystem"}}})}}, "test");
        effect->endEffectPrefab = std::make_shared<engine::ObjectTemplate>(
            Json{{"name", "End"}, {"components", Json::array({{{"type", "ParticleSystem"}, {"fields", {{"duration", endDuration}}}}})}},
            "test");
        return effect;
    }
    // An effect is parented to the mesh it covers, so the parent's name tells which meshes were
    // chosen, in the order they were found.
    static std::vector<std::string> Meshes(const ShieldEffect::Effects& effects) {
        std::vector<std::string> names;
        for (const auto& effect : effects) names.push_back(effect->transform()->parent()->gameObject()->name());
        return names;
    }

    engine::GameObject* vehicle = nullptr;
    engine::GameObject* shield = nullptr;
};

TEST_F(ShieldEffectTest, LevelsOfDetailAndExcludedPartsAreSkipped) {
    // Hull2 is refused without any LOD in its name and a bare LOD is taken, so among these names a
    // closing digit other than 0 is what rules one out.
    for (const auto& [name, taken] : {std::pair{"Hull", true}, {"Hull_LOD0", true}, {"Hull_LOD1", false},
                                      {"Body_LOD2", false}, {"Hull2", false}, {"LOD", true}}) {
        EXPECT_EQ(ShieldEffect::CheckLODLevel(name), taken) << name;
    }
    auto* yorvath = Effect<ShieldEffectYVH>(1.0f);
    yorvath->Play();
    EXPECT_EQ(Meshes(yorvath->StartEffects()), (std::vector<std::string>{"Hull", "Hull_LOD0", "Flare"}));
    EXPECT_EQ(yorvath->StartEffects()[0]->transform()->localScale(), engine::Vector3::one());
    auto* vyndral = Effect<ShieldEffectVY>(1.0f);
    // InitEffects fills the list without playing, while Play above builds it on the way.
    vyndral->InitEffects();
    EXPECT_EQ(Meshes(vyndral->StartEffects()), (std::vector<std::string>{"Hull", "Hull_LOD0", "Rotor"}));
    EXPECT_EQ(vyndral->StartEffects()[0]->transform()->localScale(), (engine::Vector3{2, 2, 2}));
}

TEST_F(ShieldEffectTest, TheEndingEffectFinishesWithTheShieldAndItsEffectsAreBuiltOnce) {
    auto* effect = Effect<ShieldEffectYVH>(3.0f);
    effect->Play();
    const std::size_t built = effect->StartEffects().size();
    effect->SetEndEffectDelay(10.0f);
    EXPECT_TRUE(effect->StartEffects()[0]->gameObject()->activeSelf());
    // The ending lasts 3 s and the shield 10, so the change is due at 10 - 3 = 7 s; the checks at
    // 6.9 and 7.1 enclose it.
    runtime.RunFor(6.9f);
    EXPECT_FALSE(effect->EndEffects()[0]->gameObject()->activeSelf());
    runtime.RunFor(0.2f);
    EXPECT_TRUE(effect->EndEffects()[0]->gameObject()->activeSelf()) << "3 s before the end";
    EXPECT_FALSE(effect->StartEffects()[0]->gameObject()->activeSelf());

    effect->Play();
    EXPECT_EQ(effect->StartEffects().size(), built) << "a second shield reuses them";
    // Here 2 - 3 is negative, and the ending must be on before another frame has run.
    effect->SetEndEffectDelay(2.0f);
    EXPECT_TRUE(effect->EndEffects()[0]->gameObject()->activeSelf()) << "an ending longer than the shield runs at once";
    // Switching the shield's object off also ends the effect's active state.
    shield->SetActive(false);
    EXPECT_FALSE(effect->IsActive());
}

}  // namespace
