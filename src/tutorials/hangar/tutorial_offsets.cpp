// The per-title placement of the hangar steps' parts.
#include <array>

#include "src/data/game.h"
#include "src/data/game_data.h"
#include "src/data/screen_extensions.h"
#include "src/tutorials/hangar/tutorial.h"

namespace {

// The titles with a column of their own, then the rest.
enum Column { kZundrak, kPolvane, kQuibbit, kCorvell, kLokmara, kUgrastan, kVyndral, kYorvath, kOther, kColumns };

// A title without a column of its own falls to `kOther`, so the result is always a valid index
// into a `Row`.
Column CurrentColumn() {
    constexpr std::array<std::pair<Game, Column>, 8> titles{{{Game::Zundrak, kZundrak},
                                                            {Game::Polvane, kPolvane},
                                                            {Game::Quibbit, kQuibbit},
                                                            {Game::Corvell, kCorvell},
                                                            {Game::Lokmara, kLokmara},
                                                            {Game::Ugrastan, kUgrastan},
                                                            {Game::Vyndral, kVyndral},
                                                            {Game::Yorvath, kYorvath}}};
    for (const auto& [game, column] : titles) {
        if (GameData::IsGame(game)) return column;
    }
    return kOther;
}

using Row = std::array<float, kColumns>;

// Values stand in `Column` order, so with `kPolvane` (1) `CharacterXOffset` gives 147.8416. A row
// with too few values still compiles and ends in zeros: a column added before `kOther` needs a new
// value in every row, or it reads the old `kOther` value.
float Pick(const Row& row) { return row[CurrentColumn()]; }

// One value per screen class: 16:9, 4:3, 16:10.
struct ByAspect {
    // Order matters in the braces: `{125, 20, 125}` means 20 on 4:3 and 125 on the two others.
    float wide, square, tall;
    float Value() const {
        switch (ScreenExtensions::Aspect()) {
            case ScreenExtensions::AspectRatio::FourToThree: return square;
            case ScreenExtensions::AspectRatio::SixteenToTen: return tall;
            // Also takes any ratio that is neither 4:3 nor 16:10.
            default: return wide;
        }
    }
};

}  // namespace

float Tutorial::CharacterXOffset() const { return Pick({0, 147.8416f, 0, 0, 0, 0, 8, 0, 0}); }

float Tutorial::CharacterYOffset() const { return Pick({0, -180, 0, 0, -440, -440, -440, -540, 0}); }

float Tutorial::MessageXOffset() const {
    if (CurrentColumn() == kZundrak) return ByAspect{125, 20, 125}.Value();
    // The first value is never read, since `kZundrak` has returned above.
    return Pick({0, 138, -27, 0, 126, 126, 0, -90, 0});
}

float Tutorial::MessageYOffset() const {
    switch (CurrentColumn()) {
        case kZundrak: return ByAspect{-125, 130, -30}.Value();
        case kPolvane:
        case kCorvell: return ByAspect{-204, 36, -84}.Value();
        case kYorvath: return ByAspect{-70, 100, -30}.Value();
        // Reached only by `kQuibbit`, `kLokmara`, `kUgrastan`, `kVyndral` and `kOther`; the zeros
        // in the other places only keep the columns aligned.
        default: return Pick({0, 0, 75, 0, -20, -20, 120, 0, 0});
    }
}

// Added to the control's y, so the negative values put the arrow of `kVyndral` and `kYorvath`
// below that point.
float Tutorial::ArrowYOffset() const { return Pick({250, 250, 380, 380, 320, 320, -335, -170, 250}); }

float Tutorial::BackArrowXOffset() const { return Pick({220, 146, 160, 300, 100, 100, 194, 295, 220}); }

float Tutorial::BackArrowYOffset() const { return Pick({-215, -141, -155, -155, -100, -100, -674, -662, -215}); }

// `BuyButtonArrow` subtracts this: with 400, a button at x 900 gives 500 before conversion to the
// anchor's space.
float Tutorial::BuyBtnArrowXOffset() const { return Pick({350, 350, 350, 400, 350, 350, 283, 370, 350}); }

float Tutorial::BuyBtnArrowYOffset() const { return Pick({0, 0, 0, 0, 0, 0, -544, -540, 0}); }

float Tutorial::BuyBtnArmoryArrowYOffset() const { return Pick({0, 0, 0, 0, 0, 0, -544, 0, 0}); }

// Goes together with `CharacterYOffset`, which is measured from this anchor: the two titles on the
// upper anchor use -440 to come down from it.
Tutorial::CamAnchors Tutorial::CharacterAnchor() const {
    return GameData::IsGame(Game::Lokmara) || GameData::IsGame(Game::Ugrastan) ? CamAnchors::upperLeft
                                                                                 : CamAnchors::lowerLeft;
}

float Tutorial::EnterNameMessageYOffset(float common) {
    switch (CurrentColumn()) {
        case kZundrak: return ByAspect{-50, 100, -50}.Value();
        case kPolvane:
        case kCorvell: return ByAspect{-109, 66, -64}.Value();
        case kQuibbit: return ByAspect{75, 230, 100}.Value();
        case kVyndral:
        case kYorvath: return ByAspect{80, 250, 120}.Value();
        // `kLokmara`, `kUgrastan` and the titles without a column have no height of their own.
        default: return common;
    }
}
