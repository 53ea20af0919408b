// `AdviceManager`: the advice ids the loading screen draws from, and a random localized advice.
// Made by the loading scene from the asset "Advices" of the title's bundle "other", it moves under
// the game data's object before its first frame so that it outlives the change of scene; a later
// copy destroys itself. The single instance; main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"

class AdviceManager : public engine::Behaviour {
public:
    std::vector<std::int32_t> advices;

    // The live one, or null.
    static AdviceManager* Instance();
    // The text of "advice_<id>" for an id drawn uniformly; "" (logged) without a manager or ids.
    static std::string GetRandomAdvice();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
