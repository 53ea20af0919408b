// `AdviceSource`: the advice line of the splash screen, which the hangar's advice holder fills.
// Installed through `UpwardLink`; without it there is no advice. Main thread only.
#pragma once

#include <string>

class AdviceSource {
public:
    virtual ~AdviceSource() = default;

    virtual std::string RandomAdvice() const { return {}; }
};
