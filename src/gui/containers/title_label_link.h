// `TitleLabelLink`: what the panel switch asks of the localized title labels of the start-up layer
// above it (`LabelLocalizationAgent`): a label's key, setting the key and the parameter, and
// localizing it again. The label is the agent component; the defaults do nothing and read no key.
// Installed through `UpwardLink` by the start-up; main thread only.
#pragma once

#include <string>
#include <string_view>

namespace engine {
class Component;
}

class TitleLabelLink {
public:
    virtual ~TitleLabelLink() = default;
    virtual std::string Key(const engine::Component&) const { return {}; }
    virtual void SetKey(engine::Component&, std::string_view) const {}
    // Localizes again when the parameter changed.
    virtual void SetParameter(engine::Component&, std::string_view) const {}
    virtual void Localize(engine::Component&) const {}
};
