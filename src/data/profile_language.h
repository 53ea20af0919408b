// `ProfileLanguage`: the texts' language as the profile reads and sets it (`Localizer` values);
// the localizer sits above the game data. Installed through `UpwardLink` by the start-up; the
// defaults stand for a program without texts (language 0, no change). Main thread only.
#pragma once

#include <cstdint>

class ProfileLanguage {
public:
    virtual ~ProfileLanguage() = default;

    // The device's default language.
    virtual std::int32_t DefaultLanguage() const { return 0; }
    virtual void SetLanguage(std::int32_t language) { (void)language; }
};
