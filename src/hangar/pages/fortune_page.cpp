/*
 * Drives a wheel through the states Stop, Drag, Rotate and Deceleration and shows the reward it
 * lands on. A swipe, or a made-up one from the rotate button, leaves two points and two times,
 * from which ClampedCircularVelocity derives the speed. SetState(Rotate) sends the roll, Update
 * turns the wheel frame by frame, StartDeceleration plans the braking and Brake carries it out.
 * Stop then snaps to the sector and opens the award tab, where TakeAward sends the second request.
 * Both requests share isWaitingServerAnswer, so a roll and a claim cannot overlap.
 */
#include "src/hangar/pages/fortune_page.h"

#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/random.h"
#include "platform/engine/screen.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/toggle_button_group.h"
#include "platform/ui/ui_item.h"
#include "src/core/clock.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/gui/containers/factory.h"
#include "src/gui/pages/gui_pager.h"
#include "src/gui/widgets/activated_up_down_button.h"
#include "src/hangar/pages/entity_sprite.h"
#include "src/hangar/pages/fortune_wheel_controller.h"
#include "src/hangar/pages/pages_services.h"
#include "src/hangar/pages/roulett_item.h"
#include "src/hangar/pages/roulett_item_info.h"
#include "src/server/manager.h"
#include "src/server/request.h"
#include "src/startup/localizer.h"

KR_DERIVED_COMPONENT(FortunePage, HangarPage, KR_FIELD(roulettFactory), KR_FIELD(roulettSprite), KR_FIELD(swipeUIItem),
                     KR_FIELD(tabs), KR_FIELD(pages), KR_FIELD(roulettLock), KR_FIELD(roulettLockText),
                     KR_FIELD(roulettLockTime), KR_FIELD(lblUseNumber), KR_FIELD(btnTakeAward),
                     KR_FIELD(awardWindowSprite), KR_FIELD(awardWindowText), KR_FIELD(BtnOk), KR_FIELD(BtnRotate),
                     KR_FIELD(BtnStop), KR_FIELD(objectsToShowRewardedVideo), KR_FIELD(objectsToShowDidntLoadVideo),
                     KR_FIELD(minSwipeDistance), KR_FIELD(minStartCircularVelocity), KR_FIELD(maxStartCircularVelocity),
                     KR_FIELD(stopCircularVelocity), KR_FIELD(minRotationTime), KR_FIELD(maxDeceleration),
                     KR_FIELD(isManuallyRotation), KR_FIELD(timeDelta), KR_FIELD(minTimeToSpin), KR_FIELD(maxTimeToSpin));

namespace {

FortunePage* g_fortunePage = nullptr;

void ShowObject(const engine::Ref<engine::GameObject>& object, bool shown) {
    // SetActive is called only on a real change, as UpdateElements comes through here on each
    // timer tick while the wheel stands.
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool shown) {
    for (const auto& object : objects) ShowObject(object, shown);
}

void SetText(const engine::Ref<ui::TextMesh>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

FortunePage* FortunePage::Instance() { return g_fortunePage; }

void FortunePage::Create() {
    g_fortunePage = this;
    SetText(roulettLockTime, "");
    SetAngle(0.0f);
    // Taken before a reward picture is shown; OnTabChanged passes this scene size along with each
    // reward.
    if (awardWindowSprite) awardSpriteInitialSize = awardWindowSprite->dimensions;
    if (roulettLock) roulettLock->gameObject()->SetActive(true);
    // A button not set in the scene gets a plain object in its place. Its active flag still
    // matters: OnBtnStopClick returns early without a BtnStop, and the wheel would then never
    // brake in button mode.
    for (engine::Ref<engine::GameObject>* button : {&BtnOk, &BtnRotate, &BtnStop}) {
        if (*button) continue;
        engine::GameObject* made = engine::GameObject::Create("Button");
        made->transform()->SetParent(roulettSprite ? roulettSprite.Get() : transform(), false);
        *button = made;
    }
    if (!isManuallyRotation) ShowObject(BtnRotate, true);
    // Comes after the loop above, since Listen reads the button objects to attach the click
    // handlers.
    Listen(true);
}

void FortunePage::Destroy() {
    Listen(false);
    if (g_fortunePage == this) g_fortunePage = nullptr;
}

// Adds or removes the same set of handlers, so a handler put in these tables is both attached by
// Create and detached by Destroy.
void FortunePage::Listen(bool listen) {
    const struct {
        EventId id;
        Dispatcher::EventSubscribeHandler handler;
    } handlers[] = {{EventId::SettingsSubmited, {this, &FortunePage::OnLanguageChange}},
                    {EventId::TimerTick, {this, &FortunePage::OnTimerTick}},
                    {EventId::ProfileInfoLoadedFromServer, {this, &FortunePage::OnProfileLoaded}}};
    for (const auto& [id, handler] : handlers) {
        if (listen) Dispatcher::Subscribe(id, handler, Dispatcher::NORMAL_PRIORITY);
        else Dispatcher::Unsubscribe(id, handler);
    }
    const auto toggle = [listen](auto& event, auto handler) {
        if (listen) event.Add(handler);
        else event.Remove(handler);
    };
    if (swipeUIItem) {
        toggle(swipeUIItem->OnDown, engine::Delegate<void()>{this, &FortunePage::SwipeDown});
        toggle(swipeUIItem->OnUp, engine::Delegate<void()>{this, &FortunePage::SwipeUp});
    }
    if (tabs) toggle(tabs->OnChange, engine::Delegate<void(ui::ToggleButtonGroup*)>{this, &FortunePage::TabsChanged});
    const struct {
        engine::GameObject* object;
        engine::Delegate<void()> handler;
    } buttons[] = {{BtnOk.Get(), {this, &FortunePage::OnBtnOkClick}},
                   {BtnRotate.Get(), {this, &FortunePage::OnBtnRotateClick}},
                   {BtnStop.Get(), {this, &FortunePage::OnBtnStopClick}},
                   {btnTakeAward ? btnTakeAward->gameObject() : nullptr, {this, &FortunePage::OnTakeAwardClick}}};
    for (const auto& [object, handler] : buttons) {
        // An object without a UIItem is passed over and gets no click handler.
        if (ui::UIItem* item = object != nullptr ? object->GetComponent<ui::UIItem>() : nullptr) toggle(item->OnClick, handler);
    }
}

void FortunePage::Init() {
    // Until the battle tutorial is completed, no sectors are built and the local wait is left
    // alone.
    if (!ProfileInfo::IsBattleTutorialCompleted()) return;
    if (Factory* factory = roulettFactory.Get(); factory != nullptr && !GameData::roulettItems.empty()) {
        std::vector<std::any> sectors;
        sectors.reserve(GameData::roulettItems.size());
        for (const auto& sector : GameData::roulettItems) sectors.emplace_back(sector);
        factory->CreateAll(sectors, nullptr, true, nullptr);
    }
    CheckLastSpin();
}

void FortunePage::Show() {
    // Set directly, since SetState(Stop) after a braking would run the landing steps. It must
    // precede UpdateElements, which does nothing in the other states.
    state = RoulettState::Stop;
    UpdateElements();
    // A sector other than 0 is a reward not yet taken, so the page opens on it.
    SelectTab(Sector() != 0 ? Tab::Award : Tab::Roulett);
}

void FortunePage::OnTimerTick(EventId, EventInfo*) { UpdateElements(); }

void FortunePage::OnProfileLoaded(EventId, EventInfo*) { UpdateElements(); }

void FortunePage::OnLanguageChange(EventId, EventInfo*) {
    // Builds the sectors again after the settings change, not just the labels.
    Init();
    UpdateElements();
}

FortunePage::Tab FortunePage::SelectedTab() const { return m_tab; }

void FortunePage::SelectTab(Tab tab) {
    m_tab = tab;
    const int index = static_cast<int>(tab);
    // When the group has to switch, refreshing the pages is left to its OnChange handler,
    // TabsChanged. If the index already fits, or there is no such toggle, the refresh is done
    // here.
    if (tabs && tabs->SelectedIndex() != index && index < static_cast<int>(tabs->ToggleBtns().size())) {
        tabs->SetSelectedIndex(index);
    } else {
        OnTabChanged();
    }
}

void FortunePage::TabsChanged(ui::ToggleButtonGroup* group) {
    // A negative index, with nothing selected, keeps the last tab.
    if (group->SelectedIndex() >= 0) m_tab = static_cast<Tab>(group->SelectedIndex());
    OnTabChanged();
}

void FortunePage::OnTabChanged() {
    // The order of `pages` must follow the values of Tab: 0 is the wheel, 1 the award.
    for (std::size_t i = 0; i < pages.size(); ++i) ShowObject(pages[i], static_cast<int>(i) == static_cast<int>(m_tab));
    if (m_tab != Tab::Award || Sector() == 0) return;
    if (btnTakeAward) btnTakeAward->SetActivated(true);
    const RoulettItem* target = TargetItem();
    // If the sector has no item or the item no data, the window keeps its earlier picture and
    // text.
    if (target == nullptr || !target->Data()) return;
    const Kroval::Entity& reward = target->Data()->entity;
    if (ui::SlicedSprite* picture = awardWindowSprite.Get()) {
        ShowEntitySprite(*picture, reward, target->UseConsumableSpriteWithFrame(), awardSpriteInitialSize, false);
    }
    SetText(awardWindowText, reward.Text());
}

// ---- the wheel ----

float FortunePage::ClampedCircularVelocity() const {
    const float time = endTime - startTime;
    // Avoids a division by zero when both times are equal, as for a rotate press with the default
    // timeDelta of 0.
    if (engine::Mathf::Approximately(time, 0.0f)) return minStartCircularVelocity;
    const float distance = (endPos - startPos).magnitude();
    // A swipe as long as the screen is wide counts as one full turn. On a screen 1000 pixels wide,
    // 500 pixels in 0.25 s give 500 * 0.36 / 0.25 = 720 degrees a second, within the default
    // limits of 100 and 1080.
    const float anglePerPixel = 360.0f / static_cast<float>(engine::Screen::width());
    return engine::Mathf::Clamp(distance * anglePerPixel / time, minStartCircularVelocity, maxStartCircularVelocity);
}

// Looks the item up by the profile's sector number, which must equal the item's unique id. Gives
// null without a factory, a match or the right item type, so callers have to test it.
RoulettItem* FortunePage::TargetItem() const {
    if (!roulettFactory) return nullptr;
    return dynamic_cast<RoulettItem*>(roulettFactory->GetItemByUniqId(static_cast<std::int64_t>(Sector())));
}

float FortunePage::CurRoulettRotationProgress() const {
    // The wheel turns by lowering z, so progress runs the other way: z = 90 is a progress of 270.
    return roulettSprite ? 360.0f - roulettSprite->localEulerAngles().z : 360.0f;
}

void FortunePage::SetAngle(float z) {
    if (!roulettSprite) return;
    const engine::Vector3 angles = roulettSprite->localEulerAngles();
    roulettSprite->SetLocalEulerAngles({angles.x, angles.y, z});
}

void FortunePage::Turn(float angle) {
    if (roulettSprite) SetAngle(roulettSprite->localEulerAngles().z - angle);
}

engine::Vector2 FortunePage::PointerPosition() {
    if (engine::Input::touchCount() > 0) return engine::Input::GetTouch(0).position;
    const engine::Vector3 mouse = engine::Input::mousePosition();
    return {mouse.x, mouse.y};
}

// Only manual mode takes swipes, on the wheel tab and with the lock off; a missing lock counts as
// off.
bool FortunePage::CanTouch() const {
    return isManuallyRotation && !(roulettLock && roulettLock->Activated()) && m_tab == Tab::Roulett;
}

void FortunePage::OnDown(engine::Vector2 position) {
    if (state != RoulettState::Stop || !CanTouch()) return;
    // Both points start equal, so the drag begins with a length of 0.
    startPos = endPos = position;
    startTime = engine::Time::realtimeSinceStartup();
    state = RoulettState::Drag;
}

void FortunePage::OnUp(engine::Vector2 position) {
    if (state != RoulettState::Drag || !CanTouch()) return;
    endPos = position;
    endTime = engine::Time::realtimeSinceStartup();
    // With the default limit of 50, a 49 pixel swipe goes back to Stop without a request. For a
    // longer one, endPos and endTime stay fixed and give Update its speed and the start of
    // minRotationTime.
    SetState((endPos - startPos).magnitude() < minSwipeDistance ? RoulettState::Stop : RoulettState::Rotate);
}

void FortunePage::OnBtnRotateClick() {
    if (state != RoulettState::Stop) return;
    ShowObject(BtnRotate, false);
    startPos = {};
    // Poses as a horizontal swipe lasting timeDelta seconds, so the button uses the same speed
    // formula: 2000 pixels in 2 s on a 1000 pixel wide screen make 360 degrees a second.
    endPos = {1000.0f * static_cast<float>(engine::Random::Range(1, 5)), 0.0f};
    startTime = engine::Time::realtimeSinceStartup();
    endTime = startTime + timeDelta;
    SetState(RoulettState::Rotate);
    // Presses stop for the player after a random time. It has no effect while BtnStop is hidden,
    // that is before the roll's answer has shown it or after the player has pressed it.
    Invoke([self = engine::Ref<FortunePage>(this)] {
        if (self) self->OnBtnStopClick();
    }, engine::Random::Range(minTimeToSpin, maxTimeToSpin));
}

void FortunePage::OnBtnStopClick() {
    // The visible button is the permission to brake: a successful roll shows it and the first
    // press hides it, so a second press cannot plan the braking anew.
    if (!BtnStop || !BtnStop->activeSelf()) return;
    ShowObject(BtnStop, false);
    ShowObject(BtnOk, true);
    SetState(RoulettState::Deceleration);
}

void FortunePage::OnBtnOkClick() {
    // The button already appears at the stop press, so a click while the wheel is still braking is
    // ignored.
    if (state == RoulettState::Stop) GUIPager::Back();
}

void FortunePage::SetState(RoulettState value) {
    const RoulettState previous = state;
    // Stored before the actions below, because UpdateElements checks it.
    state = value;
    switch (value) {
    case RoulettState::Rotate:
        SendRoll();
        break;
    case RoulettState::Deceleration:
        StartDeceleration();
        break;
    case RoulettState::Stop:
        // Only a finished braking goes on to the landing steps; a swipe that was too short or a
        // failed roll just stops.
        if (previous != RoulettState::Deceleration) break;
        if (Sector() != 0) {
            SelectTab(Tab::Award);
            engine::Debug::Log("Stop roulette");
        }
        UpdateElements();
        // Brake leaves out its last step, so the wheel is set exactly onto the sector here.
        if (const RoulettItem* target = TargetItem()) SetAngle(target->AngleOffset());
        break;
    case RoulettState::Drag:
        break;
    }
}

// Plans a uniform braking that ends on the target sector. Needs the rolled sector in the profile;
// without a target item the wheel aims for angle 0.
void FortunePage::StartDeceleration() {
    sAccumulated = 0.0f;
    const float u = ClampedCircularVelocity();
    accelerationSpeed = u;
    const RoulettItem* target = TargetItem();
    const float targetAngle = target != nullptr ? 360.0f - target->AngleOffset() : 0.0f;
    float d = targetAngle - CurRoulettRotationProgress();
    // Forward distance only: target 30 from progress 300 gives -270, which becomes 90.
    if (d < 0.0f) d += 360.0f;
    // A wheel already on target makes a whole extra turn, which also keeps `s`, a divisor below,
    // away from 0.
    if (d < 0.0001f) d += 360.0f;
    if (maxDeceleration <= 0.0f) {
        engine::Debug::LogError("Wrong parameter maxDeceleration! The Value must be > 0. Set value to default!");
        // Written to the field itself, so the default stays for later spins and the division below
        // is never by 0.
        maxDeceleration = 100.0f;
    }
    // From v² = u² - 2as. With u = 720 and a stop speed of 30 this is 517500, and at the default
    // limit of 360 the shortest braking angle, dmin, is 718.75 degrees.
    const float braking = std::fabs(stopCircularVelocity * stopCircularVelocity - u * u);
    const float dmin = braking / (2.0f * maxDeceleration);
    // Whole turns are added, so the end sector stays the same while the limit is kept. With d =
    // 90, ceil(628.75 / 360) = 2 turns give 810, and the braking below becomes 517500 / 1620,
    // about 319.
    if (d < dmin) d += std::ceil((dmin - d) / 360.0f) * 360.0f;
    s = d;
    acceleration = braking / (2.0f * s);
}

void FortunePage::Brake(float dt) {
    accelerationSpeed -= acceleration * dt;
    // Braking ends when either the speed falls to the stop speed or the planned angle is used up.
    // Working in frame steps, the two seldom meet exactly, and SetState corrects what is left.
    if (accelerationSpeed <= stopCircularVelocity) {
        SetState(RoulettState::Stop);
        return;
    }
    const float step = accelerationSpeed * dt;
    sAccumulated += step;
    sDelta = step;
    if (sAccumulated >= s) {
        SetState(RoulettState::Stop);
        return;
    }
    Turn(step);
}

void FortunePage::Update() {
    const float dt = engine::Time::deltaTime();
    switch (state) {
    case RoulettState::Drag:
        if (isManuallyRotation) {
            endPos = PointerPosition();
            // Set from the whole swipe length, not added up by frame, so the wheel starts from 0
            // and turns the same way for any swipe direction. 250 pixels on a 1000 pixel wide
            // screen give -90 degrees.
            SetAngle(-((endPos - startPos).magnitude() * 360.0f / static_cast<float>(engine::Screen::width())));
        }
        break;
    case RoulettState::Rotate:
        // Braking needs the rolled sector, so a slow answer keeps the wheel turning at its release
        // speed even after minRotationTime.
        if (isManuallyRotation && !isWaitingServerAnswer &&
            engine::Time::realtimeSinceStartup() - endTime >= minRotationTime) {
            SetState(RoulettState::Deceleration);
        } else {
            Turn(ClampedCircularVelocity() * dt);
        }
        break;
    case RoulettState::Deceleration:
        // In button mode a pending answer holds the braking back and the wheel turns on at full
        // speed.
        if (!isManuallyRotation && isWaitingServerAnswer) Turn(ClampedCircularVelocity() * dt);
        else Brake(dt);
        break;
    case RoulettState::Stop:
        break;
    }
}

// ---- requests ----

void FortunePage::SendRoll() {
    Http::Manager* manager = Http::Manager::Instance();
    if (isWaitingServerAnswer || manager == nullptr) return;
    isWaitingServerAnswer = true;
    const engine::Ref<FortunePage> self(this);
    Http::Manager::StartAsyncRequest(
        manager->CreateRequest(kRollPath),
        [self](Http::Response&) {
            // Done before the page is tested, as these values outlive it: the wait must start anew
            // even if the player has left. The new timeout and the zeroed online time belong
            // together, since the wait is their difference.
            FortuneWheelController::SaveLastTimeSpin();
            FortuneWheelController::RefreshTimeout();
            FortuneWheelController::ResetTimeOnline();
            if (!self || !GameData::IsHangarScene()) return;
            self->isWaitingServerAnswer = false;
            if (!self->isManuallyRotation) ShowObject(self->BtnStop, true);
            // The reward is read through the profile's sector, not from the response.
            if (const RoulettItem* target = self->TargetItem(); target != nullptr && target->Data()) {
                EventInfo_I rolled(static_cast<std::int32_t>(target->Data()->entity.type));
                Dispatcher::SendLocalEvent(EventId::FortuneWheelRolled, &rolled);
            }
        },
        [self](Http::Response&) {
            if (!self) return;
            if (GameData::IsHangarScene()) {
                FortuneWheelController::RefreshTimeout();
                self->isWaitingServerAnswer = false;
                // OnBtnRotateClick hid the button, so a failed roll has to bring it back.
                if (!self->isManuallyRotation) ShowObject(self->BtnRotate, true);
                self->SetState(RoulettState::Stop);
            }
            // No sector was rolled, so the wheel returns to its starting angle.
            self->SetAngle(0.0f);
        });
}

void FortunePage::OnTakeAwardClick() {
    if (UpwardLink<PagesServices>::Get().HasRewardedVideo() && btnEnabled) {
        // Lowered until the video is closed, so a second press does not start another one.
        btnEnabled = false;
        const engine::Ref<FortunePage> self(this);
        PagesServices::RewardedVideo video;
        video.stateTag = kPageName;
        // Swaps the two groups of objects while the video runs; TakeAward swaps them back.
        video.shown = [self] {
            if (!self) return;
            ShowAll(self->objectsToShowRewardedVideo, false);
            ShowAll(self->objectsToShowDidntLoadVideo, true);
        };
        video.finished = [self] {
            if (self) self->TakeAward();
        };
        video.closed = [self] {
            if (self) self->btnEnabled = true;
        };
        UpwardLink<PagesServices>::Get().ShowRewardedVideo(std::move(video));
        return;
    }
    TakeAward();
}

void FortunePage::TakeAward() {
    // Placed before the early return, so the objects are restored even if no request goes out.
    ShowAll(objectsToShowRewardedVideo, true);
    ShowAll(objectsToShowDidntLoadVideo, false);
    Http::Manager* manager = Http::Manager::Instance();
    if (isWaitingServerAnswer || manager == nullptr) return;
    isWaitingServerAnswer = true;
    if (btnTakeAward) btnTakeAward->SetActivated(false);
    const engine::Ref<FortunePage> self(this);
    const auto answered = [self](bool success) {
        if (!self || !GameData::IsHangarScene()) return;
        self->isWaitingServerAnswer = false;
        if (self->btnTakeAward) self->btnTakeAward->SetActivated(true);
        // After a failure the award tab stays open with its button active, so the claim can be
        // repeated.
        if (success) self->SelectTab(Tab::Roulett);
    };
    Http::Manager::StartAsyncRequest(
        manager->CreateRequest(kRewardPath), [answered](Http::Response&) { answered(true); },
        [answered](Http::Response&) { answered(false); });
}

// ---- display ----

void FortunePage::UpdateElements() {
    // While the wheel moves, the buttons belong to the spin; timer ticks and profile loads must
    // not reset them.
    if (!IsActive() || state != RoulettState::Stop) return;
    const bool attemptsLeft = !IsAllAttemptsUsed();
    SetText(lblUseNumber, attemptsLeft ? fmt::format("{0} / {1}", CurAttempt(), GameData::roulettAttemptsCount) : std::string());
    const bool locked = !attemptsLeft || IsWaitingForNextAttempt();
    if (roulettLock) roulettLock->SetActivated(locked);
    // All three are hidden first, so just one ends up visible: BtnOk when locked, otherwise
    // BtnRotate.
    ShowObject(BtnRotate, false);
    ShowObject(BtnStop, false);
    ShowObject(BtnOk, false);
    if (locked) {
        SetText(roulettLockText, Localizer::GetText(attemptsLeft ? "lblFortunePageLockedText" : "lblFortunePageAllAttemptsUsed"));
        SetText(roulettLockTime, attemptsLeft ? Clock::GetTimerString(TimeToNextAttempt(), false) : std::string());
        ShowObject(BtnOk, true);
    } else {
        ShowObject(BtnRotate, true);
    }
}
