/*
 * Mirrors one text mesh into another and makes the source transparent, so only the copy is seen.
 * Each text change of the source triggers a fresh copy, cut to `maxChars`; `Awake`, `Start` and
 * `OnEnable` also copy, so the mirror does not depend on a change event to be filled.
 */
#include "src/gui/widgets/china_symbols_script.h"

#include "platform/engine/component_registry.h"
#include "platform/render/engine_text_mesh.h"
#include "platform/render/renderer.h"
#include "platform/ui/font.h"
#include "platform/ui/text_mesh.h"

KR_COMPONENT(ChinaSymbolsScript, KR_FIELD(maxChars), KR_FIELD(orderInLayer), KR_FIELD(originalTextMesh),
             KR_FIELD(chinaTextMesh), KR_FIELD(rendererSelf), KR_FIELD(color));

void ChinaSymbolsScript::Awake() {
    if (originalTextMesh) originalTextMesh->OnTextChanged.Add({this, &ChinaSymbolsScript::OnTextUpdate});
    HideOriginText();
    OnTextUpdate();
}

void ChinaSymbolsScript::Start() {
    HideOriginIfSeen();
    OnTextUpdate();
}

void ChinaSymbolsScript::OnEnable() {
    if (rendererSelf) rendererSelf->SetSortingOrder(orderInLayer);
    HideOriginIfSeen();
    OnTextUpdate();
}

void ChinaSymbolsScript::OnDestroy() {
    if (originalTextMesh) originalTextMesh->OnTextChanged.Remove({this, &ChinaSymbolsScript::OnTextUpdate});
}

void ChinaSymbolsScript::HideOriginIfSeen() {
    // Once hidden, the source has alpha 0. Hiding it again would copy that transparent colour to
    // the mirror and make both invisible, so this runs only when the source has become visible
    // again.
    if (originalTextMesh && originalTextMesh->color().a != 0.0f) HideOriginText();
}

void ChinaSymbolsScript::HideOriginText() {
    if (!originalTextMesh) return;
    // The colour must be taken before the source is made transparent below.
    if (chinaTextMesh) chinaTextMesh->color = originalTextMesh->color();
    color.a = 0.0f;
    originalTextMesh->SetColor(color);
}

void ChinaSymbolsScript::OnTextUpdate() {
    if (!originalTextMesh || !chinaTextMesh) return;
    // Starts from the full source text each time, so an earlier cut is not carried over.
    chinaTextMesh->text = originalTextMesh->text();
    SetMaxChars();
}

void ChinaSymbolsScript::SetMaxChars() {
    if (!chinaTextMesh) return;
    std::string& text = chinaTextMesh->text;
    // The character limit is turned into a length in the UTF-8 string, so that `resize` does not
    // split a character. A negative limit counts as 0 and leaves the mirror empty.
    const std::size_t keep = ui::Utf8PrefixLength(text, maxChars < 0 ? 0 : maxChars);
    if (keep < text.size()) text.resize(keep);
}
