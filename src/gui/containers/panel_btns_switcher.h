// `PanelBtnsSwitcher`: the hangar main menu's switch of named buttons: their touch areas on or off,
// and named buttons and fields shown through the darkening layer (their mask objects). Names are
// the objects' names; of two equal names the later wins. One live instance, which the static
// operations act on; a component of the hangar's main menu; main thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/ui/sliced_sprite.h"
#include "src/gui/widgets/ui_button.h"

class PanelBtnsSwitcher : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<engine::GameObject> mainMenuWrapper;
    engine::Ref<ui::SlicedSprite> topPanelCover;
    std::vector<engine::Ref<UIButton>> hangarBtnsList;
    std::vector<engine::Ref<UIField>> hangarFieldsList;

    static PanelBtnsSwitcher* Instance() { return s_instance.Get(); }

    // A name that is not listed is refused with an error line.
    static void SetActiveBtn(const std::string& name, bool active);
    static void SetFieldVisibleThruBlackLayer(const std::string& name, bool visible);
    // Also the touch area of the leaderboard box (the parent of its toggle arrow).
    static void SetActiveAllBtns(bool active);
    static void SetActiveJustThisBtn(const std::string& name, bool active);

    void Awake() override { s_instance = this; }
    void Start() override;
    void OnDestroy() override;

private:
    inline static engine::Ref<PanelBtnsSwitcher> s_instance;
    std::map<std::string, engine::Ref<UIButton>> m_hangarBtnsDict;
    std::map<std::string, engine::Ref<UIField>> m_hangarFieldsDict;
};
