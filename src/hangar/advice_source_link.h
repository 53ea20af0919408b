// `AdviceSourceLink`: the splash screen's and the loading scene's `AdviceSource` from the
// `AdviceManager`. Stateless; installed by `LinksInstaller`; main thread only.
#pragma once

#include "src/startup/advice_source.h"

class AdviceSourceLink : public AdviceSource {
public:
    std::string RandomAdvice() const override;
    bool HolderExists() const override;
};
