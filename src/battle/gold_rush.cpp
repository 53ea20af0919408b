#include "src/battle/gold_rush.h"

void GoldRush::ActivateForBattle() {
    s_instance = std::make_unique<GoldRush>();
    s_activated = true;
}

void GoldRush::Disactivate() { s_activated = false; }
