/*
 * Takes the mesh before registering, because `AddFontAgent` hands over the current font at once
 * when texts are loaded. Destruction must unregister, since the localizer keeps a plain pointer to
 * the agent.
 */
#include "src/startup/localization_font_agent.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "src/startup/localizer.h"

void LocalizationFontAgent::SetFontData(const ui::Font* font) {
    if (font == nullptr) return;
    if (ui::TextMesh* mesh = textMesh.Get()) mesh->SetFont(font->name());
}

void LocalizationFontAgent::Awake() {
    textMesh = gameObject()->GetComponent<ui::TextMesh>();
    Localizer::AddFontAgent(this);
}

void LocalizationFontAgent::OnDestroy() { Localizer::RemoveFontAgent(this); }

KR_COMPONENT(LocalizationFontAgent);
