// `TitleLabelSource`: the interface library's title labels (`TitleLabelLink`) served by the
// start-up's `LabelLocalizationAgent`; a label that is no agent is left alone. Stateless; installed
// by `LinksInstaller`; main thread only.
#pragma once

#include "src/gui/containers/title_label_link.h"

class TitleLabelSource : public TitleLabelLink {
public:
    std::string Key(const engine::Component& label) const override;
    void SetKey(engine::Component& label, std::string_view key) const override;
    void SetParameter(engine::Component& label, std::string_view value) const override;
    void Localize(engine::Component& label) const override;
};
