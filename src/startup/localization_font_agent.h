// `LocalizationFontAgent`: switches the text mesh beside it to the font of the current language.
// It registers with `Localizer` while it lives, which hands it every new font. A behaviour on a
// label object; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/ui/font.h"
#include "platform/ui/text_mesh.h"

class LocalizationFontAgent : public engine::Behaviour {
public:
    // A null font leaves the mesh as it is.
    void SetFontData(const ui::Font* font);

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<ui::TextMesh> textMesh;
};
