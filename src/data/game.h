// The titles of the family. `Interface` numbers the eleven titles and keys the per-title tables;
// `Game` is the flag set of the build constant: one bit per title, two store-build bits, named
// title-and-store combinations and groups. Plain values; any thread.
#pragma once

#include <cstdint>

#include "src/core/enum_names.h"

enum class Interface : std::int32_t {
    Zundrak = 0,
    Polvane = 1,
    Quibbit = 2,
    Corvell = 3,
    Dunmire = 4,
    Yorvath = 5,
    Gorvint = 6,
    Lokmara = 7,
    Ugrastan = 8,
    Vyndral = 9,
    Dolquay = 10,
};
KR_ENUM_NAMES(Interface, Zundrak, Polvane, Quibbit, Corvell, Dunmire, Yorvath, Gorvint, Lokmara, Ugrastan, Vyndral,
              Dolquay)

enum class Game : std::int32_t {
    Undefined = 0,
    Zundrak = 1,
    Polvane = 16,
    Quibbit = 256,
    Corvell = 4096,
    Dunmire = 65536,
    Yorvath = 1048576,
    Gorvint = 16777216,
    Lokmara = 2,
    Ugrastan = 4,
    Vyndral = 8,
    Dolquay = 32,
    AmazonBuild = 0x20000,
    XiaomiBuild = 0x40000,
    ZundrakAmazon = 131073,
    PolvaneAmazon = 131088,
    QuibbitAmazon = 131328,
    CorvellAmazon = 135168,
    YorvathAmazon = 1179648,
    DunmireAmazon = 196608,
    GorvintAmazon = 16908288,
    LokmaraAmazon = 131074,
    UgrastanAmazon = 131076,
    VyndralAmazon = 131080,
    DolquayAmazon = 131104,
    LokmaraXiaomi = 262146,
    Tanks = 275,
    Cars = 65540,
    Aircrafts = 1048584,
    All = 17895743,
};
KR_ENUM_FLAGS(Game, Undefined, Zundrak, Polvane, Quibbit, Corvell, Dunmire, Yorvath, Gorvint, Lokmara, Ugrastan,
              Vyndral, Dolquay, AmazonBuild, XiaomiBuild, ZundrakAmazon, PolvaneAmazon, QuibbitAmazon, CorvellAmazon,
              YorvathAmazon, DunmireAmazon, GorvintAmazon, LokmaraAmazon, UgrastanAmazon, VyndralAmazon, DolquayAmazon,
              LokmaraXiaomi, Tanks, Cars, Aircrafts, All)
