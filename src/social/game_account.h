// `GameAccount`: the e-mail game account page's component: register an address, log in with
// address and password to load that account's profile, or open the server's password-reset page.
// The password goes only to an HTTPS game server. A component of the page "GameAccount", ending
// with it; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "src/core/event_id.h"

class ActivatedUpDownButton;
class EventInfo;
class TweenBase;

namespace ui {
class TextInput;
class TextMesh;
}  // namespace ui

namespace Http {
class Response;
}

class GameAccount : public engine::Behaviour {
public:
    engine::Color header_gameNameColor = engine::Color::white();
    engine::Color header_textColor = engine::Color::white();
    engine::Ref<ActivatedUpDownButton> btnLogin;
    engine::Ref<ActivatedUpDownButton> btnRegister;
    engine::Ref<ActivatedUpDownButton> btnPassRecovery;
    engine::Ref<ui::TextInput> email;
    engine::Ref<ui::TextInput> password;
    engine::Ref<ui::TextMesh> lblGameAccountTitle;
    engine::Ref<TweenBase> emailTween;
    engine::Ref<TweenBase> passTween;

    void Awake() override;
    void OnDestroy() override;

    void OnLoginClick();
    void OnRegisterClick();
    void OnPassRecoveryClick();

private:
    void Listen(bool listen);
    void SetTitle();
    void OnPageChanged(EventId id, EventInfo* info);
    void OnLanguageChange(EventId id, EventInfo* info);
    static void LoginAnswered(bool success, Http::Response& response);
    static void ShowServerError(const Http::Response& response);
    static void PlayHint(const engine::Ref<TweenBase>& tween);
};
