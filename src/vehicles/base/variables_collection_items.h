// The keys and items of a vehicle model's tuning collection: one key enumeration and one item
// record per value kind (float, flag, vector, range). Authored data, read with the collection's
// asset; plain values, main thread.
#pragma once

#include <cstdint>

#include "platform/engine/vector3.h"
#include "src/core/enum_names.h"
#include "src/core/range.h"

// The numbers have gaps, so they cannot index an array; the collection finds an item by comparing
// keys. They are unique only within one enumeration: 90000 is `Test1` here and `Log` among the
// flags, so a bare number does not identify a value without its kind.
enum class VariablesCollectionFloatEnum : std::int32_t {
    ShotCorrection = 0,
    RotationSpeedQualifier = 1,
    TurretRotationSpeedQualifier = 2,
    InterpolationBackTime = 3,
    Unknown_0004 = 4,
    Unknown_0005 = 5,
    Unknown_0006 = 6,
    CountShootShell = 10,
    DelayShootShell = 11,
    ForCamFarZ = 1100,
    ForCamNearZ = 1101,
    ShipTurretSpeedRotation = 1103,
    StepAccelY = 1104,
    StepAccelX = 1105,
    Unknown_1106 = 1106,
    Unknown_1107 = 1107,
    MaxTiltAngleZ = 1110,
    Unknown_1111 = 1111,
    LastTargetTime = 1120,
    RatioDeltaRotationShipTurrets = 1121,
    Test1 = 90000,
    Test2 = 90001,
};
// This list repeats the enumerators by hand. The error line for a missing value prints the key's
// name, so a new key belongs here as well as in the enumeration.
KR_ENUM_NAMES(VariablesCollectionFloatEnum, ShotCorrection, RotationSpeedQualifier, TurretRotationSpeedQualifier,
              InterpolationBackTime, Unknown_0004, Unknown_0005, Unknown_0006, CountShootShell, DelayShootShell,
              ForCamFarZ, ForCamNearZ, ShipTurretSpeedRotation, StepAccelY, StepAccelX, Unknown_1106, Unknown_1107,
              MaxTiltAngleZ, Unknown_1111, LastTargetTime, RatioDeltaRotationShipTurrets, Test1, Test2)

enum class VariablesCollectionBoolEnum : std::int32_t {
    ContinuousFire = 0,
    Unknown_0001 = 1,
    Unknown_0002 = 2,
    Unknown_0003 = 3,
    IsBurstOnlyEffects = 1100,
    Log = 90000,
    Test1 = 90001,
};
KR_ENUM_NAMES(VariablesCollectionBoolEnum, ContinuousFire, Unknown_0001, Unknown_0002, Unknown_0003,
              IsBurstOnlyEffects, Log, Test1)

enum class VariablesCollectionVector3Enum : std::int32_t {
    CenterOfMass = 0,
    Unknown_0001 = 1,
    Unknown_0002 = 2,
    Unknown_0003 = 3,
};
KR_ENUM_NAMES(VariablesCollectionVector3Enum, CenterOfMass, Unknown_0001, Unknown_0002, Unknown_0003)

enum class VariablesCollectionRangeEnum : std::int32_t {
    Unknown_0000 = 0,
    Unknown_0001 = 1,
    Unknown_0002 = 2,
    Unknown_0003 = 3,
    CountGear = 1100,
    // A range, while its counterpart `MaxTiltAngleZ`, also numbered 1110, is a single float; the
    // two are looked up in different arrays.
    MaxTiltAngleX = 1110,
};
KR_ENUM_NAMES(VariablesCollectionRangeEnum, Unknown_0000, Unknown_0001, Unknown_0002, Unknown_0003, CountGear,
              MaxTiltAngleX)

struct VariablesCollectionFloatItem {
    // The default is a real key, not a "none" marker: an item left unfilled answers for
    // `ShotCorrection` with 0 and hides a fallback's value. The collection's search reads this
    // field directly rather than through the getter, so it has to stay accessible.
    VariablesCollectionFloatEnum floatType = VariablesCollectionFloatEnum::ShotCorrection;
    float floatValue = 0.0f;

    VariablesCollectionFloatEnum FloatType() const { return floatType; }
    float FloatValue() const { return floatValue; }
};

struct VariablesCollectionBoolItem {
    // As with the floats, an unfilled item is a valid entry: it says `ContinuousFire` is false,
    // which a lookup treats as found.
    VariablesCollectionBoolEnum boolType = VariablesCollectionBoolEnum::ContinuousFire;
    bool boolValue = false;

    VariablesCollectionBoolEnum BoolType() const { return boolType; }
    bool BoolValue() const { return boolValue; }
};

struct VariablesCollectionVector3Item {
    // An unfilled item counts as an entry for `CenterOfMass`, so `Has` reports that key as
    // present.
    VariablesCollectionVector3Enum vector3Type = VariablesCollectionVector3Enum::CenterOfMass;
    engine::Vector3 vector3Value;

    VariablesCollectionVector3Enum Vector3Type() const { return vector3Type; }
    // Refers to the item's own vector; copy it if it must outlive the item or a change to the
    // array holding it.
    const engine::Vector3& Vector3Value() const { return vector3Value; }
};

struct VariablesCollectionRangeItem {
    // Zero is an ordinary key here too, so an unfilled item is found under `Unknown_0000`.
    VariablesCollectionRangeEnum rangeType = VariablesCollectionRangeEnum::Unknown_0000;
    // Held by value; the collection's range lookup hands out the address of this field, so
    // changing it in place shows through pointers already given out.
    Kroval::Range::Range rangeValue;

    VariablesCollectionRangeEnum RangeType() const { return rangeType; }
    const Kroval::Range::Range& RangeValue() const { return rangeValue; }
};
