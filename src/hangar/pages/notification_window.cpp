/*
 * Fills one reused window with notice after notice. `FillData` first clears what the last notice
 * left, then works from top to bottom: `PlacePicture` returns the height it used, the body is
 * moved below that, both together set the scroll length, and `ShowButtons` hands the needed slots
 * to the aligner, which lines them up last. `g_notificationWindow` is set on waking and cleared on
 * destruction.
 */
#include "src/hangar/pages/notification_window.h"

#include <memory>
#include <utility>

#include "platform/engine/component_registry.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/layer_mask.h"
#include "platform/engine/transform.h"
#include "platform/render/texture_2d.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/sprite_collection.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/ui_item.h"
#include "platform/ui/ui_layout.h"

KR_COMPONENT(NotificationWindow, KR_FIELD(lblHeader), KR_FIELD(lblText), KR_FIELD(scrollableArea),
             KR_FIELD(spaceBetweenButtons), KR_FIELD(windowButtons), KR_FIELD(buttonsUniAligner));

namespace Models = Kroval::Notifications::Models;

namespace {

NotificationWindow* g_notificationWindow = nullptr;

}  // namespace

NotificationWindow* NotificationWindow::Instance() { return g_notificationWindow; }

NotificationWindow* NotificationWindow::Instantiate(const engine::ObjectTemplate& prefab, engine::Transform* parent) {
    engine::GameObject* object = engine::Instantiate(prefab);
    object->SetName(kObjectName);
    object->transform()->SetParent(parent, false);
    // Zeroed after parenting, so the window sits at the parent's origin.
    object->transform()->SetLocalPosition(engine::Vector3::zero());
    return object->GetComponent<NotificationWindow>();
}

void NotificationWindow::Awake() { g_notificationWindow = this; }

void NotificationWindow::OnDisable() { RemoveSpriteCollection(); }

void NotificationWindow::OnDestroy() {
    RemoveSpriteCollection();
    // An older window destroyed after a newer one awoke must not clear the newer one's entry.
    if (g_notificationWindow == this) g_notificationWindow = nullptr;
}

// Runs on hiding, on destruction and before each refill, so it has to bear a missing picture or
// one already cleared. The picture's object stays, and a hidden window needs a new `FillData` to
// show a picture again.
void NotificationWindow::RemoveSpriteCollection() {
    engine::GameObject* picture = sprBackground.Get();
    ui::BaseSprite* sprite = picture != nullptr ? picture->GetComponent<ui::BaseSprite>() : nullptr;
    if (sprite != nullptr && sprite->Collection()) sprite->ClearSprite();
}

void NotificationWindow::FillData(const Models::Notification& notification, std::function<void()> callback) {
    if (ui::TextMesh* header = lblHeader.Get()) header->SetText(notification.header.value_or(""));
    ui::TextMesh* body = lblText.Get();
    if (body != nullptr) {
        body->SetText(notification.text.value_or(""));
        body->Commit();
    }
    // The sprite is released while its object still exists; then the object goes at once, so the
    // old picture never shares the content with the next one of the same name.
    RemoveSpriteCollection();
    if (sprBackground) engine::Object::DestroyImmediate(sprBackground.Get());
    sprBackground = nullptr;
    if (UniAligner* aligner = buttonsUniAligner.Get()) aligner->Clear();

    const float pictureHeight = PlacePicture(notification);
    float contentLength = pictureHeight;
    if (body != nullptr) {
        engine::Transform* text = body->transform();
        // Down is negative here: under a picture 300 high, a text 120 high sits at y -300 and the
        // content becomes 420 long.
        text->SetLocalPosition({text->localPosition().x, -pictureHeight, text->localPosition().z});
        contentLength += body->GetEstimatedMeshBoundsForString(body->text()).size().y;
    }
    if (ui::ScrollableArea* area = scrollableArea.Get()) {
        area->SetValue(0.0f);
        area->SetContentLength(contentLength);
    }
    ShowButtons(notification, callback);
    if (UniAligner* aligner = buttonsUniAligner.Get()) aligner->Align();
}

// The picture at the pixel scale of the interface camera, its upper left corner at the top of the
// content, centred across the area; the height it takes (0 without a picture).
float NotificationWindow::PlacePicture(const Models::Notification& notification) {
    ui::ScrollableArea* area = scrollableArea.Get();
    if (!notification.texture || area == nullptr || !area->contentContainer) return 0.0f;
    const ui::UICamera* camera = ui::UICamera::CameraFor(gameObject());
    const float scale = camera != nullptr ? camera->UnitsPerPixel() : 1.0f;
    const float width = static_cast<float>(notification.texture->width) * scale;
    const float height = static_cast<float>(notification.texture->height) * scale;

    engine::GameObject* picture = engine::GameObject::Create(kPictureName);
    picture->SetLayer(engine::LayerMask::NameToLayer("2D"));
    picture->transform()->SetParent(area->contentContainer->transform(), false);
    auto collection = std::make_shared<ui::SpriteCollection>();
    collection->SetName(kPictureName);
    // The box's centre lies half a width right of the origin and half a height below it: 512 by
    // 256 gives (256, -128), which makes the origin the upper left corner.
    collection->spriteDefinitions.push_back({kPictureName, {width * 0.5f, -height * 0.5f, 0.0f}, {width, height, 0.0f},
                                             {width * 0.5f, -height * 0.5f, 0.0f}, {width, height, 0.0f}});
    auto* sprite = picture->AddComponent<ui::Sprite>();
    sprite->SetSprite(std::move(collection), kPictureName);
    sprite->SetSortingOrder(kPictureSortingOrder);

    float rightEdge = 0.0f;
    const ui::UIItem* background = area->backgroundUIItem.Get();
    if (const ui::UILayout* layout = background != nullptr ? background->GetComponent<ui::UILayout>() : nullptr) {
        rightEdge = layout->GetMaxBounds().x;
    }
    // Both halves are cut to whole units: an edge at 640 and a width of 512 give 320 - 256 = 64. A
    // picture wider than the area gets a negative x and sticks out on both sides. Without a layout
    // the edge is 0, which centres the picture on the content's origin.
    const int x = static_cast<int>(rightEdge) / 2 - static_cast<int>(width) / 2;
    picture->transform()->SetLocalPosition({static_cast<float>(x), 0.0f, 0.0f});
    sprBackground = picture;
    return height;
}

void NotificationWindow::ShowButtons(const Models::Notification& notification, const std::function<void()>& callback) {
    // Slots the previous notice switched on would otherwise stay visible beside this one's.
    for (const engine::Ref<NotificationWindowButton>& slot : windowButtons) {
        if (slot) slot->gameObject()->SetActive(false);
    }
    // A notice without buttons still needs one way out.
    static const std::vector<Models::ActionButton> kOnlyOk{Models::ActionButton{}};
    const std::vector<Models::ActionButton>& buttons =
        notification.buttons && !notification.buttons->empty() ? *notification.buttons : kOnlyOk;
    UniAligner* aligner = buttonsUniAligner.Get();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // The gap follows each button but the last: three buttons at a spacing of 25 get 25, 25
        // and 0.
        const float after = i + 1 == buttons.size() ? 0.0f : static_cast<float>(spaceBetweenButtons);
        for (const engine::Ref<NotificationWindowButton>& slot : windowButtons) {
            // The outer loop runs over the notice's buttons, so the aligner receives the slots in
            // the notice's order, not in that of `windowButtons`.
            if (!slot || slot->Button() != buttons[i].button) continue;
            slot->Setup(buttons[i], notification.id, callback);
            slot->gameObject()->SetActive(true);
            // Without an aligner the slot is still set up and shown, just not lined up.
            if (aligner == nullptr) continue;
            if (auto* layout = slot->GetComponent<ui::UILayout>()) {
                aligner->AddItem(layout, 0.0f, after, -1);
            } else if (auto* renderer = slot->GetComponent<ui::BaseSprite>()) {
                aligner->AddItem(renderer, 0.0f, after, -1);
            }
        }
    }
}
