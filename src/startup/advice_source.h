// `AdviceSource`: the advice line of the splash screen, drawn from the hangar's advice holder, and
// whether that holder exists, which the loading scene makes when it does not. Installed through
// `UpwardLink`; without it there is no advice and no holder. Main thread only.
#pragma once

#include <string>

class AdviceSource {
public:
    virtual ~AdviceSource() = default;

    virtual std::string RandomAdvice() const { return {}; }
    virtual bool HolderExists() const { return false; }
};
