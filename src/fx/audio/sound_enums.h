// The enumerations of the sound data: a collection item's purpose, a sound event's size, the rule
// by which a kit narrows its events, the parameter a range drives and the kinds of object that make
// sounds. Stored in authored assets by number, so the numbers never change. Plain values; any thread.
#pragma once

#include <cstdint>

#include "src/core/enum_names.h"

enum class SoundsCollectionEnum : std::int32_t {
    Engine = 0,
    TurretRotation = 1,
    Shot = 2,
    Hit = 3,
    Explosion = 4,
    HitVehicle = 10,
    HitTerrain = 11,
    HitWater = 12,
    Collision = 20,
    TurnBack = 900,
    WaterWaves = 1100,
    None = 9999,
};
KR_ENUM_NAMES(SoundsCollectionEnum, Engine, TurretRotation, Shot, Hit, Explosion, HitVehicle, HitTerrain, HitWater,
              Collision, TurnBack, WaterWaves, None)

enum class SoundEventsEnum : std::int32_t { Default = 0, Small = 1, Medium = 2, Big = 3 };
KR_ENUM_NAMES(SoundEventsEnum, Default, Small, Medium, Big)

enum class SoundEventsSelectionEnum : std::int32_t { Default = 0, EventType = 1, ObjectType = 2, Distance = 3, Random = 4 };
KR_ENUM_NAMES(SoundEventsSelectionEnum, Default, EventType, ObjectType, Distance, Random)

enum class SoundRangeEnum : std::int32_t { Pitch = 0, Volume = 1, Distance = 2, PitchRandom = 3, VolumeRandom = 4 };
KR_ENUM_NAMES(SoundRangeEnum, Pitch, Volume, Distance, PitchRandom, VolumeRandom)

namespace Kroval {

// Each vehicle flag is 1 shifted left by the number in its name.
enum class ObjectEnum : std::int32_t {
    Unknown = 1,
    Vehicle_01 = 1 << 1,
    Vehicle_02 = 1 << 2,
    Vehicle_03 = 1 << 3,
    Vehicle_04 = 1 << 4,
    Vehicle_05 = 1 << 5,
    Vehicle_06 = 1 << 6,
    Vehicle_07 = 1 << 7,
    Vehicle_08 = 1 << 8,
    Vehicle_09 = 1 << 9,
    Vehicle_10 = 1 << 10,
    Vehicle_11 = 1 << 11,
    Vehicle_12 = 1 << 12,
    Vehicle_13 = 1 << 13,
    Vehicle_14 = 1 << 14,
    Vehicle_15 = 1 << 15,
    Vehicle_16 = 1 << 16,
    Vehicle_17 = 1 << 17,
    Vehicle_18 = 1 << 18,
    Vehicle_19 = 1 << 19,
    Vehicle_20 = 1 << 20,
    Vehicle_21 = 1 << 21,
    Vehicle_22 = 1 << 22,
    Vehicle_23 = 1 << 23,
    Vehicle_24 = 1 << 24,
    Vehicle_25 = 1 << 25,
};
KR_ENUM_FLAGS(ObjectEnum, Unknown, Vehicle_01, Vehicle_02, Vehicle_03, Vehicle_04, Vehicle_05, Vehicle_06, Vehicle_07,
              Vehicle_08, Vehicle_09, Vehicle_10, Vehicle_11, Vehicle_12, Vehicle_13, Vehicle_14, Vehicle_15, Vehicle_16,
              Vehicle_17, Vehicle_18, Vehicle_19, Vehicle_20, Vehicle_21, Vehicle_22, Vehicle_23, Vehicle_24, Vehicle_25)

// Whether two masks share a kind.
constexpr bool SharesKind(ObjectEnum a, ObjectEnum b) { return (a & b) != ObjectEnum{}; }

}  // namespace Kroval
