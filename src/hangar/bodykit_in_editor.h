// `BodykitInEditor` and `PatternInEditor`: authoring components with which the content team edits
// a camouflage's or decal's record and exchanges it with the game data's JSON, under the keys the
// catalogue reads. Nothing at run time calls them. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/json.h"
#include "platform/engine/vector2.h"
#include "src/core/enum_names.h"
#include "src/data/price.h"

namespace engine {
class Texture2D;
}

class BodykitInEditor : public engine::Behaviour {
public:
    std::int32_t id = 0;
    bool isHidden = false;
    bool isVip = false;
    std::int32_t availabilityLevel = 0;
    std::int32_t position = 0;
    // Hours.
    double lifetime = 0.0;
    float damageGain = 0.0f;
    float rocketDamageGain = 0.0f;
    float speedGain = 0.0f;
    float armorGain = 0.0f;
    float rofGain = 0.0f;
    float ircmRofGain = 0.0f;
    // Element i is the price for vehicle group i + 1.
    std::vector<ProfileInfo::Price> pricesToGroups;

    // "id", "hidden", "vip", "availabilityLevel", "position", "lifetime", "damageGain",
    // "rocketDamageGain", "armorGain", "rofGain", "ircmRofGain", "speedGain", "pricesToGroups".
    virtual Json ToDictionary() const;
    // The same keys; a missing or unreadable one gives 0 or false.
    virtual void LoadFromDictionary(const Json& dict);
};

// The Lokmara title's vehicles by id.
enum class TankLK : std::int32_t {
    BMP_1 = 1, LAV_300 = 2, M41_DK = 3, T64 = 4, BMP_4 = 5, ERC_90S = 6, Leopard_1A3 = 7, Merkava = 8, CV90 = 9,
    LAV_600 = 10, Chieftain = 11, Challenger_II = 12, Stingray = 13, Centauro_120 = 14, T_90MC = 15, Leclerc = 16,
    Kurganets_25 = 17, M1128_MGS_Stryker = 18, Leopard_2_Revolution = 19, T_14_Armata = 20,
};
KR_ENUM_NAMES(TankLK, BMP_1, LAV_300, M41_DK, T64, BMP_4, ERC_90S, Leopard_1A3, Merkava, CV90, LAV_600, Chieftain,
              Challenger_II, Stingray, Centauro_120, T_90MC, Leclerc, Kurganets_25, M1128_MGS_Stryker,
              Leopard_2_Revolution, T_14_Armata)

class PatternInEditor : public BodykitInEditor {
public:
    struct PropertyKeyColorPair {
        std::string propertyKey;
        engine::Color color;
    };
    struct TankMaskScalePair {
        TankLK tank = TankLK::BMP_1;
        engine::Vector2 scale{1.0f, 1.0f};
    };

    engine::Vector2 scale{1.0f, 1.0f};
    std::string maskPropertyKey;
    std::shared_ptr<engine::Texture2D> textureMask;
    std::vector<PropertyKeyColorPair> colors;
    std::vector<PropertyKeyColorPair> battleColors;
    std::vector<TankMaskScalePair> scales;

    // The trailing decimal digits of the object's name; 0 without any.
    std::int32_t ParsedId() const;
    void UnloadTexture() { textureMask.reset(); }
};
