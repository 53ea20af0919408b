// `LocalizerProfileLink`: the start-up's side of the profile's `ProfileLanguage`: the device's
// default language and the language of the texts, through `Localizer`. A stored language that
// names no member is refused, so no table is looked for under a number that has none. Stateless;
// installed by `LinksInstaller`; main thread only.
#pragma once

#include "src/data/profile_language.h"

class LocalizerProfileLink : public ProfileLanguage {
public:
    std::int32_t DefaultLanguage() const override;
    void SetLanguage(std::int32_t language) override;
};
