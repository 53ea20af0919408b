#include "src/startup/label_localization_agent.h"

#include <algorithm>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "src/core/help_tools.h"
#include "src/startup/localizer.h"

namespace {

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Invariant rules: ASCII letters change case, everything else stays.
std::string WithCase(std::string text, bool upper) {
    std::transform(text.begin(), text.end(), text.begin(), [upper](char c) {
        if (upper && c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
        if (!upper && c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
        return c;
    });
    return text;
}

}  // namespace

std::string LabelLocalizationAgent::Key() const { return key.empty() ? gameObject()->name() : key; }

void LabelLocalizationAgent::SetParameter(std::string value) {
    if (!cachedParameter.SetAndCheckValueUpdated(value)) return;
    parameter = std::move(value);
    LocalizeLabel();
}

void LabelLocalizationAgent::LocalizeLabel() {
    locString = GetLocalizedString();
    if (ui::TextMesh* mesh = textMesh.Get()) {
        mesh->SetText(locString);
        mesh->Commit();
    }
    if (ui::TextInput* input = textInput.Get()) input->SetEmptyDisplayText(locString);
}

std::string LabelLocalizationAgent::GetLocalizedString() {
    const std::string name = Key();
    std::string text;
    if (ignoreParameters) {
        text = DeleteParameters(Localizer::GetText(name));
    } else {
        const std::string parameters[] = {parameter};
        text = Localizer::GetText(name, parameters);
    }
    if (text.empty()) return {};
    switch (formating) {
        case Formatting::FirstUppercase: return HelpTools::MakeFirstLetterBigAndSmallAnother(text);
        case Formatting::AllUppercase: return WithCase(std::move(text), true);
        case Formatting::AllLowercase: return WithCase(std::move(text), false);
        case Formatting::None: break;
    }
    return text;
}

const ui::Font* LabelLocalizationAgent::GetFont() const {
    if (const ui::TextMesh* mesh = textMesh.Get()) return &mesh->font();
    const ui::TextInput* input = textInput.Get();
    const ui::TextMesh* label = input != nullptr ? input->inputLabel.Get() : nullptr;
    return label != nullptr ? &label->font() : nullptr;
}

std::string LabelLocalizationAgent::DeleteParameters(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        if (text.compare(at, 2, "%%") == 0 && at + 2 < text.size() && text[at + 2] >= '0' && text[at + 2] <= '9') {
            at += 2;
            while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
            continue;
        }
        out += text[at++];
    }
    return std::string(Trim(out));
}

void LabelLocalizationAgent::LocalizeTranformChild(engine::Transform* parent, std::string_view path, std::string_view key) {
    if (parent == nullptr) return;
    engine::Transform* child = parent->Find(path);
    if (child == nullptr || child->gameObject()->GetComponent<LabelLocalizationAgent>() != nullptr) return;
    LabelLocalizationAgent* agent = child->gameObject()->AddComponent<LabelLocalizationAgent>();
    if (agent == nullptr || agent->IsDestroyed()) return;
    if (!key.empty()) agent->key = std::string(key);
    agent->LocalizeLabel();
}

void LabelLocalizationAgent::Awake() {
    textMesh = gameObject()->GetComponent<ui::TextMesh>();
    textInput = gameObject()->GetComponent<ui::TextInput>();
    if (!textMesh && !textInput) {
        DestroyImmediate(this);
        return;
    }
    Localizer::AddLabelAgent(this);
    m_registered = true;
    if (Localizer::Loaded()) LocalizeLabel();
}

void LabelLocalizationAgent::OnDestroy() {
    if (m_registered) Localizer::RemoveLabelAgent(this);
}

KR_COMPONENT(LabelLocalizationAgent, KR_FIELD(key), KR_FIELD(ignoreParameters), KR_FIELD(formating));
