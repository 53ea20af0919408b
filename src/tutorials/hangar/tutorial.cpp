/*
 * Runs the life of a hangar step: subscribing, building its parts once, refreshing its visibility
 * and closing its tutorial. `Awake` binds the holder and the subscriptions, then `Start` calls
 * `Init` at once or leaves it to the hangar's event. `Init` starts the step's own
 * `InstantiateTutorialParts`, whose layout helpers all end in `InstantiateTutorialPart`, which
 * loads a template and hangs the part under an anchor or a given parent. Refresh events start
 * `RefreshingRoutine`, which reads `IsActive` and passes the answer to the wrapper, the panels and
 * the voice. Building and refreshing run as separate routines, so a refresh can run before the
 * parts exist.
 */
#include "src/tutorials/hangar/tutorial.h"

#include <exception>
#include <typeindex>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/object_template.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"
#include "platform/ui/sliced_sprite.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/help_tools.h"
#include "src/core/transform_extensions.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/gui/pages/gui_pager.h"
#include "src/gui/widgets/sprite_from_res.h"
#include "src/hangar/hangar_controller.h"
#include "src/hangar/right_panel.h"
#include "src/progression/scores_controller.h"
#include "src/startup/asset_bundle_manager.h"
#include "src/startup/label_localization_agent.h"
#include "src/tutorials/tutorials_controller.h"

namespace {

Tutorial* g_tutorial = nullptr;

constexpr const char* kTutorialsBundle = "tutorials";
// The vehicle shop steps write the same 4 as a literal for their own refresh subscriptions, so the
// two values have to change together.
constexpr int kRefreshPriority = 4;

// The refresh events of every step.
constexpr EventId kRefreshEvents[] = {EventId::AfterHangarInit, EventId::TutorialCompleted, EventId::PageChanged,
                                      EventId::ProfileInfoLoadedFromServer, EventId::TutorialsInitialized};

}  // namespace

Tutorial* Tutorial::Instance() { return g_tutorial; }

void Tutorial::SetInstance(Tutorial* step) { g_tutorial = step; }

bool Tutorial::IsActive() const { return index == ProfileInfo::TutorialIndex() && IsPageShown(page); }

// With no active page the pager gives null, which counts as "not shown" for any name.
bool Tutorial::IsPageShown(const std::string& pageName) {
    const std::string* active = GUIPager::ActivePageName();
    return active != nullptr && *active == pageName;
}

void Tutorial::Awake() {
    holder = GetComponent<TutorialHolder>();
    g_tutorial = this;
    SubscribeCommon(true);
    Subscribe(true);
}

// A step created after the hangar is ready would wait for an event that has already gone by, so it
// initialises at once; otherwise `m_initSubscribed` records that there is a subscription for
// `OnDestroy` to take back.
void Tutorial::Start() {
    const HangarController* hangar = HangarController::Instance();
    if (hangar != nullptr && hangar->IsInitialized()) {
        Init();
        return;
    }
    Dispatcher::Subscribe(EventId::AfterHangarInit, {this, &Tutorial::OnInitEvent}, Dispatcher::NORMAL_PRIORITY);
    m_initSubscribed = true;
}

// The cleanup is here and not in a destructor because `Subscribe` and `HiddenPanels` are virtual:
// a base destructor would no longer reach the step's overrides.
void Tutorial::OnDestroy() {
    g_tutorial = nullptr;
    SubscribeCommon(false);
    Subscribe(false);
    if (m_initSubscribed) Dispatcher::Unsubscribe(EventId::AfterHangarInit, {this, &Tutorial::OnInitEvent});
    // A step that goes while it hides a panel must not keep it hidden.
    RequestPanels(true);
}

// Both directions walk the same list, so an event added to `kRefreshEvents` is also unsubscribed
// without further changes.
void Tutorial::SubscribeCommon(bool subscribe) {
    for (const EventId id : kRefreshEvents) {
        if (subscribe) {
            Dispatcher::Subscribe(id, {this, &Tutorial::OnRefreshEvent}, kRefreshPriority);
        } else {
            Dispatcher::Unsubscribe(id, {this, &Tutorial::OnRefreshEvent});
        }
    }
    if (subscribe) {
        Dispatcher::Subscribe(EventId::OnLanguageChange, {this, &Tutorial::OnLanguageChange}, Dispatcher::NORMAL_PRIORITY);
    } else {
        Dispatcher::Unsubscribe(EventId::OnLanguageChange, {this, &Tutorial::OnLanguageChange});
    }
}

// May be called more than once, by `Start`, by the event or through a derived `Init`; the flag
// keeps the parts from being built twice. Derived steps set their index and page after this
// returns, so nothing here may depend on them.
void Tutorial::Init() {
    if (isInitialized) return;
    // Named after the step's class, as the content and the logs know it.
    if (const auto* registered = engine::ComponentRegistry::Find(typeid(*this))) gameObject()->SetName(registered->name);
    // Only starts the building: the parts arrive later, after their templates have loaded, so code
    // after this line must not expect them.
    StartRoutine(InstantiateTutorialParts());
    SetCameraToAnchors();
    isInitialized = true;
}

// An inactive object starts no routine, so its wrapper and its panel requests stay as the last
// refresh left them.
void Tutorial::Refresh() {
    if (!gameObject()->activeInHierarchy()) return;
    StartRoutine(RefreshingRoutine());
}

engine::Routine Tutorial::RefreshingRoutine() {
    const bool active = IsActive();
    SwitchWrapper(active);
    RequestPanels(!active);
    co_yield engine::EndOfFrame{};
    // Asked again because the page or the tutorial may have changed during the wait; a step that
    // was active only for part of the frame then stays silent and keeps its one voice line for
    // later.
    if (IsActive()) PlayVoiceOnce();
}

// Switches the wrapper and not the step's own object: `Refresh` returns early on an inactive
// object, so a step that switched itself off could not show itself again.
void Tutorial::SwitchWrapper(bool active) {
    if (holder && holder->Wrapper() != nullptr) holder->Wrapper()->SetActive(active);
}

// The bits combine: a step returning 3 (`kScoresPanel | kRightPanel`) names both recipients in one
// request, while one returning 0 sends nothing at all.
void Tutorial::RequestPanels(bool mayShow) {
    const std::uint8_t panels = HiddenPanels();
    if (panels == kNoPanels) return;
    std::vector<std::type_index> recipients;
    if (panels & kScoresPanel) recipients.emplace_back(typeid(ScoresController));
    if (panels & kRightPanel) recipients.emplace_back(typeid(RightPanel));
    // The request lives in this stack frame, so a handler must not keep the pointer.
    ChangeElementStateRequestInfo request(this, std::move(recipients), mayShow);
    Dispatcher::SendLocalEvent(EventId::ChangeElementStateRequest, &request);
    // The right panel takes its requests directly; it does not listen for them.
    if ((panels & kRightPanel) && RightPanel::Instance() != nullptr) RightPanel::Instance()->ChangeElementState(this, mayShow);
}

void Tutorial::PlayVoiceOnce() {
    const std::optional<VoiceEventKey> key = VoiceKey();
    if (!key || didPlayVoice) return;
    // Set before the event goes out, so that a refresh caused by one of its handlers cannot ask
    // for the line a second time.
    didPlayVoice = true;
    EventInfo_I voice(static_cast<std::int32_t>(*key));
    Dispatcher::SendLocalEvent(EventId::VoiceRequired, &voice);
}

// Does nothing until the tutor has been built, so a language change during loading is harmless;
// the new part gets its picture when it is placed.
void Tutorial::SetupCharacterTexture() {
    if (mainCharacterTexture) mainCharacterTexture->SetupCharacterTexture(false);
}

void Tutorial::SetCameraToAnchors() {
    if (!holder) return;
    ui::UICamera* camera = GameData::CurSceneSpriteGuiCamera();
    for (const engine::Ref<ui::CameraAnchor>& anchor : holder->Anchors()) {
        if (anchor) anchor->SetAnchorCamera(camera);
    }
}

void Tutorial::CloseTutorial() {
    const std::int32_t current = ProfileInfo::TutorialIndex();
    // Close events can reach steps of other tutorials too; only a step whose index is the current
    // one may end it.
    if (index != current) return;
    if (TutorialsController* controller = TutorialsController::Instance()) controller->DestroyGroup(current);
    engine::Object::Destroy(gameObject());
    // Sent before the entry is marked: its handlers still read the tutorial being completed.
    EventInfo_I completed(current);
    Dispatcher::SendLocalEvent(EventId::TutorialCompleted, &completed);
    ProfileInfo::accomplishedTutorials[static_cast<Tutorials>(current)] = true;
    // Saved after the entry is set, so that the saved profile includes the completion.
    ProfileInfo::SaveToServer(nullptr);
}

// The caller passes a pointer to the getter, such as `&MainMenuButtons::VehicleShopBtn`, so the
// null checks on the controller and its buttons stand in one place.
engine::Transform* Tutorial::MenuButton(engine::Transform* (MainMenuButtons::*button)() const) {
    const TutorialsController* controller = TutorialsController::Instance();
    const MainMenuButtons* buttons = controller != nullptr ? controller->Buttons() : nullptr;
    return buttons != nullptr ? (buttons->*button)() : nullptr;
}

void Tutorial::SetParams(std::string pageName, std::int32_t tutorialIndex) {
    page = std::move(pageName);
    index = tutorialIndex;
}

// The tolerance is 0.1 around each ratio: 1024x768 (1.333) gives 180, 1280x800 (1.6) gives 60, and
// 1920x1080 (1.778) lies outside both and gives 0.
float Tutorial::GetYPosCorrection() {
    const render::Camera* camera = render::Camera::main();
    if (camera == nullptr) return 0.0f;
    const float aspect = camera->aspect();
    if (HelpTools::Approximately(aspect, 1.3333334f, 0.1f)) return 180.0f;
    if (HelpTools::Approximately(aspect, 1.6f, 0.1f)) return 60.0f;
    return 0.0f;
}

engine::Routine Tutorial::InstantiateTutorialPart(PartPlacement placement, engine::Ref<engine::GameObject>* made) {
    *made = nullptr;
    // The enumerator's own name is the asset name in the bundle, so renaming a `TutorTemplate`
    // value also changes which template is loaded.
    const std::string templateName(EnumNames::Name(placement.part));
    const engine::Task<std::shared_ptr<engine::ObjectTemplate>> loading =
        AssetBundleManager::LoadGameAssetAsync<engine::ObjectTemplate>(kTutorialsBundle, templateName);
    co_yield loading;
    try {
        const std::shared_ptr<engine::ObjectTemplate> original = loading.Result();
        if (original == nullptr) throw std::runtime_error("no template " + templateName);
        engine::GameObject* part = engine::Instantiate(*original);
        engine::Transform* parent = placement.parent;
        if (parent == nullptr) {
            // An explicit parent wins over the anchor. The enum value is the index into the
            // holder's anchors, and a slot that is out of range or empty leaves the parent null.
            const auto slot = static_cast<std::size_t>(placement.anchor);
            if (holder && slot < holder->Anchors().size() && holder->Anchors()[slot]) {
                parent = holder->Anchors()[slot]->transform();
            }
        }
        if (parent == nullptr) {
            engine::Debug::LogError("Cant setup anchor to tutorial.");
            // The part already exists in the scene at this point, so it is switched off; `made`
            // stays null and tells the caller that there is nothing to build on.
            part->SetActive(false);
            co_return;
        }
        part->transform()->SetParent(parent, true);
        // Only x is taken from the converted point. The y is used as given, in the parent's local
        // units, and z is fixed at 5, so changing `placement.position.y` moves nothing.
        const engine::Vector3 local = parent->InverseTransformPoint(placement.position);
        part->transform()->SetLocalEulerAngles(placement.eulerAngles);
        part->transform()->SetLocalPosition({local.x, placement.y, 5.0f});
        if (placement.part == TutorTemplate::CharacterFromRes) mainCharacterTexture = part->GetComponent<SpriteFromRes>();
        // Runs for every part, but has an effect only once the tutor exists; for the tutor itself
        // the line above must come first.
        SetupCharacterTexture();
        if (!placement.name.empty()) part->SetName(placement.name);
        if (placement.localized) part->AddComponent<LabelLocalizationAgent>();
        *made = part;
    } catch (const std::exception& error) {
        engine::Debug::LogError(
            fmt::format("Error while InstantiateTutorialPart! message: {0}, stacktrace = {1}", error.what(), gameObject()->name()));
    }
}

engine::Routine Tutorial::TutorCharacter(engine::Transform* button, engine::Ref<engine::GameObject>* made) {
    *made = nullptr;
    // Without a button there is no tutor and `made` stays null, which callers test before they add
    // a bubble.
    if (button == nullptr) co_return;
    PartPlacement placement;
    placement.part = TutorTemplate::CharacterFromRes;
    placement.anchor = CharacterAnchor();
    placement.position = button->localPosition() + engine::Vector3::right() * CharacterXOffset();
    placement.y = CharacterYOffset();
    placement.name = "Character";
    co_yield InstantiateTutorialPart(std::move(placement), made);
}

// Prefers the sprite the picture component shows, then a sliced sprite on the object itself; with
// neither the size is zero and the bubble is placed by its offsets alone.
engine::Vector2 Tutorial::CharacterSize(const engine::GameObject& character) {
    const auto* picture = character.GetComponent<SpriteFromRes>();
    const auto* shown = picture != nullptr ? dynamic_cast<const ui::SlicedSprite*>(picture->Sprite()) : nullptr;
    if (shown == nullptr) shown = character.GetComponent<ui::SlicedSprite>();
    return shown != nullptr ? shown->dimensions : engine::Vector2{};
}

// Placed in the tutor's own space, from the picture's size: a tutor 300 wide and 400 high with
// offsets 126 and -20 gets its bubble at local y 380, with x derived from 426. The anchor is not
// used, because a parent is given.
engine::Routine Tutorial::SpeechBubble(engine::GameObject& character, std::string key, float xOffset, float yOffset) {
    const engine::Vector2 size = CharacterSize(character);
    PartPlacement placement;
    placement.part = TutorTemplate::TutorialMessage;
    placement.anchor = TutorialMessageAnchor();
    placement.position = {size.x + xOffset, size.y, 0.0f};
    placement.y = size.y + yOffset;
    placement.name = std::move(key);
    placement.localized = true;
    placement.parent = character.transform();
    engine::Ref<engine::GameObject> bubble;
    co_yield InstantiateTutorialPart(std::move(placement), &bubble);
}

engine::Routine Tutorial::MainMenuArrow(engine::Transform* button, engine::Ref<engine::GameObject>* made) {
    if (button == nullptr) co_return;
    PartPlacement placement;
    placement.part = TutorTemplate::ArrowPointer;
    placement.anchor = CamAnchors::lowerLeft;
    placement.position = button->localPosition();
    placement.y = button->localPosition().y + ArrowYOffset();
    placement.name = "ArrowPointerWrapper";
    engine::Ref<engine::GameObject> arrow;
    // A caller that does not want the arrow passes null; the local then takes its place, and it
    // lives in the routine's frame across the wait below.
    engine::Ref<engine::GameObject>* kept = made != nullptr ? made : &arrow;
    co_yield InstantiateTutorialPart(std::move(placement), kept);
    if (*kept) pointedAt = button;
}

// The turn by 90 degrees goes with the shift to the left of the button. For a button at y 100 with
// offset -544 on a 4:3 screen, the local y is 100 - 544 + 180 = -264.
engine::Routine Tutorial::BuyButtonArrow(engine::Transform* button, float yOffset) {
    if (button == nullptr) co_return;
    PartPlacement placement;
    placement.part = TutorTemplate::ArrowPointer;
    placement.anchor = CamAnchors::lowerLeft;
    placement.position = button->position() - engine::Vector3::right() * BuyBtnArrowXOffset();
    placement.y = button->position().y + yOffset + GetYPosCorrection();
    placement.eulerAngles = {0.0f, 0.0f, 90.0f};
    engine::Ref<engine::GameObject> arrow;
    co_yield InstantiateTutorialPart(std::move(placement), &arrow);
    if (arrow) pointedAt = button;
}

engine::Routine Tutorial::CellArrow(engine::Transform* toggle, engine::Ref<engine::GameObject>* arrow) {
    // The old arrow goes before the toggle is checked, so a shop that no longer lists the item
    // ends with no arrow instead of one on a stale cell.
    if (*arrow) engine::Object::Destroy(arrow->Get());
    *arrow = nullptr;
    if (toggle == nullptr) co_return;
    PartPlacement placement;
    placement.part = TutorTemplate::ArrowPointer;
    placement.anchor = CamAnchors::lowerLeft;
    placement.position = toggle->position();
    placement.y = toggle->position().y + ArrowYOffset();
    placement.name = "ArrowPointerWrapper";
    co_yield InstantiateTutorialPart(std::move(placement), arrow);
    if (!*arrow) co_return;
    pointedAt = toggle;
    (*arrow)->transform()->SetParent(toggle, true);
    // The part was first placed in the anchor's space; its height is set again from the toggle
    // once it hangs under the cell.
    TransformExtensions::SetY(*(*arrow)->transform(), toggle->position().y + ArrowYOffset());
}
