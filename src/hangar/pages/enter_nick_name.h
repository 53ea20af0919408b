// `EnterNickName`: the nickname page ("EnterName"), offered once right after the battle tutorial
// on the first hangar entry of the run: a name of at most 14 characters submitted through the
// settings page's nickname change, or postponed with "later". One request at a time; the server's
// answer marks the nickname entered or refused. A hangar page, kept in `Instance` while it lives;
// main thread only.
#pragma once

#include <string>

#include "platform/engine/ref.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/text_input.h"
#include "platform/ui/text_mesh.h"
#include "src/hangar/hangar_page.h"

class EnterNickName : public HangarPage {
public:
    static constexpr const char* kPageName = "EnterName";
    static constexpr int kMaxNickLength = 14;
    static constexpr const char* kSubmitButton = "btnEnterNickSubmit";
    static constexpr const char* kLaterButton = "btnEnterNickLater";

    // Set in the scene.
    engine::Ref<ui::TextMesh> playerName;
    engine::Ref<ui::TextMesh> lblUserName;
    engine::Ref<ui::TextInput> thisUiItem;
    engine::Ref<ui::TextMesh> nickChangePrice;
    engine::Ref<ui::BaseSprite> nickChangeCurrencySprite;

    static EnterNickName* Instance();

    // Opens the page when a nickname is still due.
    void PopUpNicknameWindow();
    void OnNickChanged(ui::TextInput* input);
    void Submit();
    void EnterNickLater();
    bool IsBusy() const { return m_isBusy; }

protected:
    void Create() override;
    void Destroy() override;
    void Init() override;
    void ProfileChanged() override;

private:
    void OnButton(const std::string& name);
    void Done(bool entered);

    bool m_isBusy = false;
};
