#include "src/core/game_data_link.h"

#include "src/core/clock.h"

namespace {

GameDataLink::InitFunction g_init = nullptr;
GameDataLink::TimeFunction g_time = nullptr;

}  // namespace

void GameDataLink::Install(InitFunction init, TimeFunction correctedCurrentTimeStamp) {
    g_init = init;
    g_time = correctedCurrentTimeStamp;
}

void GameDataLink::Init() {
    if (g_init != nullptr) g_init();
}

double GameDataLink::CorrectedCurrentTimeStamp() {
    return g_time != nullptr ? g_time() : static_cast<double>(Clock::YEAR_SECONDS);
}
