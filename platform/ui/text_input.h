// A text input field of the toolkit: a click on its item gives it the focus and opens the on-screen
// keyboard; what is typed becomes its text (cut to `maxCharacterLength` characters when above 0)
// with a change notice; done on the keyboard ends the focus. Its label shows the text, or the hint
// while the field is empty. A behaviour; main thread only.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/behaviour.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"

namespace ui {

class TextMesh;
class UIItem;

class TextInput : public engine::Behaviour {
public:
    engine::Ref<UIItem> uiItem;
    // The text mesh that shows the field, or none.
    engine::Ref<TextMesh> inputLabel;
    int maxCharacterLength = 0;
    // The hint shown while the field is empty.
    std::string emptyDisplayText;
    engine::Event<TextInput*> OnTextChange;

    const std::string& Text() const { return m_text; }
    // The notice only when the (cut) text differs.
    void SetText(std::string_view value);
    // Sets the hint and shows it at once when the field is empty.
    void SetEmptyDisplayText(std::string_view value);
    bool IsFocus() const { return m_focus; }
    void SetFocus(bool value);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnItemClick() { SetFocus(true); }
    void ShowInLabel();

    std::string m_text;
    bool m_focus = false;
};

}  // namespace ui
