/*
 * Joins a clickable item, the on-screen keyboard and a label. A click sets the focus and opens the
 * keyboard with the current text. While focused, Update passes the keyboard's text to SetText,
 * which cuts and stores it, refreshes the label and then raises the notice. Awake finds the item
 * that OnEnable and OnDisable hook and unhook.
 */
#include "platform/ui/text_input.h"

#include "platform/engine/component_registry.h"
#include "platform/ui/font.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/touch_screen_keyboard.h"
#include "platform/ui/ui_item.h"

namespace ui {

void TextInput::SetText(std::string_view value) {
    size_t end = value.size();
    if (maxCharacterLength > 0) {
        // Count characters, not bytes, and never cut inside one.
        end = 0;
        // With a limit of 3, "aébc" moves `end` through 1, 3 and 4 bytes and keeps "aéb".
        for (int n = 0; end < value.size() && n < maxCharacterLength; ++n) DecodeUtf8(value, end);
    }
    const std::string_view cut = value.substr(0, end);
    // Compared after the cut, so typing past a full field raises no notice.
    if (cut == m_text) return;
    m_text = cut;
    ShowInLabel();
    OnTextChange.Invoke(this);
}

void TextInput::SetEmptyDisplayText(std::string_view value) {
    emptyDisplayText = value;
    ShowInLabel();
}

void TextInput::ShowInLabel() {
    TextMesh* label = inputLabel.Get();
    if (label == nullptr) return;
    label->SetText(m_text.empty() ? emptyDisplayText : m_text);
    label->Commit();
}

void TextInput::SetFocus(bool value) {
    if (value == m_focus) return;
    m_focus = value;
    if (m_focus) TouchScreenKeyboard::Open(m_text);
    else TouchScreenKeyboard::Close();
}

void TextInput::Awake() {
    if (!uiItem) uiItem = GetComponent<UIItem>();
    ShowInLabel();
}

void TextInput::OnEnable() {
    if (UIItem* item = uiItem.Get()) item->OnClick.Add({this, &TextInput::OnItemClick});
}

void TextInput::OnDisable() {
    if (UIItem* item = uiItem.Get()) item->OnClick.Remove({this, &TextInput::OnItemClick});
    SetFocus(false);
}

void TextInput::Update() {
    if (!m_focus) return;
    // Read before the done check, so that what was typed just before done is kept.
    SetText(TouchScreenKeyboard::text());
    // The keyboard is already closed here, so the flag is cleared without going through SetFocus.
    if (TouchScreenKeyboard::done() || !TouchScreenKeyboard::active()) m_focus = false;
}

KR_COMPONENT(TextInput, KR_FIELD(inputLabel), KR_FIELD(maxCharacterLength), KR_FIELD(emptyDisplayText));

}  // namespace ui
