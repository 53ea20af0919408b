/*
 * Each call finds out by a cast whether the label is an agent; for another component `Key` gives
 * an empty string and the rest do nothing. `SetKey` only stores the key, so call `Localize`
 * afterwards to apply it.
 */
#include "src/startup/title_label_source.h"

#include "src/startup/label_localization_agent.h"

std::string TitleLabelSource::Key(const engine::Component& label) const {
    const auto* agent = dynamic_cast<const LabelLocalizationAgent*>(&label);
    return agent != nullptr ? agent->key : std::string();
}

void TitleLabelSource::SetKey(engine::Component& label, std::string_view key) const {
    if (auto* agent = dynamic_cast<LabelLocalizationAgent*>(&label)) agent->key = std::string(key);
}

void TitleLabelSource::SetParameter(engine::Component& label, std::string_view value) const {
    if (auto* agent = dynamic_cast<LabelLocalizationAgent*>(&label)) agent->SetParameter(std::string(value));
}

void TitleLabelSource::Localize(engine::Component& label) const {
    if (auto* agent = dynamic_cast<LabelLocalizationAgent*>(&label)) agent->LocalizeLabel();
}
