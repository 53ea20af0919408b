// The set-up payloads of the objects a battle creates on every client: a player's vehicle, a bot's,
// a bonus and the battle items of consumables and super weapons. Each converts itself to and from
// an ordered array of plain values, the form a network view carries as its set-up data:
//   Bonus               [BonusInfo 'B']
//   Player              [TankData 'T', SuperWeaponId, VehicleId]
//   Bot                 [TankData 'T', BotBehaviour, KickBotAt (double), SuperWeaponId, VehicleId]
//   Consumable          [OwnerId, ConsumableId]
//   ConsumableWeapon    [OwnerId, ConsumableId, TargetId, AimPointLocalToTarget (Vector3)]
//   SuperWeapon         the same four
// Integers are int32 and the behaviour its int32 value; records are shared and may be null. `Parse`
// reports a short array or an element of another type (the arrays come from peers) and then leaves
// the payload as it was; extra trailing elements are ignored; values are not range-checked. The
// records' classes sit above this layer: the payloads hold them as shared objects of the custom
// types, which the layers that know them read. Plain values; main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/vector3.h"
#include "platform/net/value.h"
#include "src/battle_state/bot_behaviours.h"

class TankData;
class BonusInfo;

class InstantiationDataBase {
public:
    virtual ~InstantiationDataBase() = default;

    // A new array in the layout of the payload's own class.
    virtual net::ObjectArray GetObjectArray() const = 0;
    // Takes the fields from `array`; false, naming the element in `error` (may be null), when the
    // array does not hold this class's layout.
    virtual bool Parse(const net::ObjectArray& array, std::string* error) = 0;

    // A new payload of class T read from `array`, or null when it does not parse.
    template <class T>
    static std::shared_ptr<T> Parse(const net::ObjectArray& array, std::string* error = nullptr) {
        auto payload = std::make_shared<T>();
        if (!payload->Parse(array, error)) return nullptr;
        return payload;
    }

protected:
    InstantiationDataBase() = default;
};

class InstantiationDataBonus : public InstantiationDataBase {
public:
    static std::shared_ptr<InstantiationDataBonus> Create(std::shared_ptr<const ::BonusInfo> bonusInfo);

    net::ObjectArray GetObjectArray() const override;
    bool Parse(const net::ObjectArray& array, std::string* error) override;
    using InstantiationDataBase::Parse;

    const std::shared_ptr<const ::BonusInfo>& BonusInfo() const { return m_bonusInfo; }

private:
    std::shared_ptr<const ::BonusInfo> m_bonusInfo;
};

class InstantiationDataBot;

class InstantiationDataPlayer : public InstantiationDataBase {
public:
    static std::shared_ptr<InstantiationDataPlayer> Create(std::shared_ptr<const TankData> vehicleData,
                                                           std::int32_t superWeaponId, std::int32_t vehicleId);

    net::ObjectArray GetObjectArray() const override;
    bool Parse(const net::ObjectArray& array, std::string* error) override;
    using InstantiationDataBase::Parse;

    // The same payload as a bot's; null for a player's (and for a null payload).
    static const InstantiationDataBot* AsBot(const InstantiationDataPlayer* payload);

    std::int32_t VehicleId() const { return m_vehicleId; }
    const std::shared_ptr<const TankData>& VehicleData() const { return m_vehicleData; }
    std::int32_t SuperWeaponId() const { return m_superWeaponId; }
    bool HasSuperWeapon() const { return m_superWeaponId > 0; }

protected:
    std::int32_t m_vehicleId = 0;
    std::shared_ptr<const TankData> m_vehicleData;
    std::int32_t m_superWeaponId = 0;
};

class InstantiationDataBot : public InstantiationDataPlayer {
public:
    static std::shared_ptr<InstantiationDataBot> Create(std::shared_ptr<const TankData> vehicleData,
                                                        ::BotBehaviours botBehaviour, double kickBotAt,
                                                        std::int32_t superWeaponId, std::int32_t vehicleId);

    net::ObjectArray GetObjectArray() const override;
    bool Parse(const net::ObjectArray& array, std::string* error) override;
    using InstantiationDataBase::Parse;

    ::BotBehaviours BotBehaviour() const { return m_botBehaviour; }
    double KickBotAt() const { return m_kickBotAt; }

private:
    ::BotBehaviours m_botBehaviour = ::BotBehaviours::Target;
    double m_kickBotAt = 0.0;
};

class InstantiationDataConsumableWeapon;
class InstantiationDataSuperWeapon;

class InstantiationDataConsumable : public InstantiationDataBase {
public:
    static std::shared_ptr<InstantiationDataConsumable> Create(std::int32_t ownerId, std::int32_t consumableId);

    net::ObjectArray GetObjectArray() const override;
    bool Parse(const net::ObjectArray& array, std::string* error) override;
    using InstantiationDataBase::Parse;

    // The same payload as the narrower class; null for another class (and for a null payload).
    static const InstantiationDataSuperWeapon* AsSuperWeapon(const InstantiationDataConsumable* payload);
    static const InstantiationDataConsumableWeapon* AsConsumableWeapon(const InstantiationDataConsumable* payload);

    std::int32_t OwnerId() const { return m_ownerId; }
    std::int32_t ConsumableId() const { return m_consumableId; }

protected:
    std::int32_t m_ownerId = 0;
    std::int32_t m_consumableId = 0;
};

// The aimed kinds: the consumable aimed at an enemy and the super weapon share one layout.
class InstantiationDataAimed : public InstantiationDataConsumable {
public:
    net::ObjectArray GetObjectArray() const override;
    bool Parse(const net::ObjectArray& array, std::string* error) override;
    using InstantiationDataBase::Parse;

    // -1 when nothing was aimed at.
    std::int32_t TargetId() const { return m_targetId; }
    // The aimed point in the target's local coordinates at the moment of use.
    engine::Vector3 AimPointLocalToTarget() const { return m_aimPointLocalToTarget; }

protected:
    void SetAimed(std::int32_t ownerId, std::int32_t consumableId, std::int32_t targetId, engine::Vector3 aimPoint);

    std::int32_t m_targetId = 0;
    engine::Vector3 m_aimPointLocalToTarget;
};

class InstantiationDataConsumableWeapon : public InstantiationDataAimed {
public:
    static std::shared_ptr<InstantiationDataConsumableWeapon> Create(std::int32_t ownerId, std::int32_t consumableId,
                                                                     std::int32_t targetId,
                                                                     engine::Vector3 aimPointLocalToTarget);
};

class InstantiationDataSuperWeapon : public InstantiationDataAimed {
public:
    static std::shared_ptr<InstantiationDataSuperWeapon> Create(std::int32_t ownerId, std::int32_t consumableId,
                                                                std::int32_t targetId,
                                                                engine::Vector3 aimPointLocalToTarget);
};
