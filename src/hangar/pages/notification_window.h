// `NotificationWindow`: the window of the page "NotificationWindow", made from its template on
// demand and reused for every following notice: the header, the body below the optional picture in
// a scroll area, and the slots of the notice's buttons lined up by an aligner. At most one lives
// (`Instance`); hiding or destroying it frees the picture's sprite data. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_template.h"
#include "platform/engine/ref.h"
#include "platform/ui/scrollable_area.h"
#include "platform/ui/text_mesh.h"
#include "src/gui/containers/uni_aligner.h"
#include "src/hangar/pages/notification_models.h"
#include "src/hangar/pages/notification_window_button.h"

class NotificationWindow : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "NotificationWindow";
    static constexpr const char* kPictureName = "sprBackground";
    static constexpr std::int32_t kPictureSortingOrder = 101;

    // Set on the template.
    engine::Ref<ui::TextMesh> lblHeader;
    engine::Ref<ui::TextMesh> lblText;
    engine::Ref<ui::ScrollableArea> scrollableArea;
    std::int32_t spaceBetweenButtons = 25;
    std::vector<engine::Ref<NotificationWindowButton>> windowButtons;
    engine::Ref<UniAligner> buttonsUniAligner;

    // The picture's object of the notice shown, or none.
    engine::Ref<engine::GameObject> sprBackground;

    // The live window, or null.
    static NotificationWindow* Instance();
    static NotificationWindow* Instantiate(const engine::ObjectTemplate& prefab, engine::Transform* parent);

    // Shows one notice; `callback` runs after any of its buttons was pressed.
    void FillData(const Kroval::Notifications::Models::Notification& notification, std::function<void()> callback);
    void RemoveSpriteCollection();

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float PlacePicture(const Kroval::Notifications::Models::Notification& notification);
    void ShowButtons(const Kroval::Notifications::Models::Notification& notification, const std::function<void()>& callback);
};
