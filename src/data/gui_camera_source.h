// `GuiCameraSource`: the interface cameras of one kind of scene controller, which sits above the
// game data: whether the controller is there, its engine camera for the interface and its sprite
// toolkit camera. One link per kind, asked by `GameData::CurSceneGuiCamera` in this order: the
// hangar controller's, the battle interface's, the loading scene's. Each is installed through
// `UpwardLink` by its layer; the defaults mean "no such controller". Main thread only.
#pragma once

namespace render {
class Camera;
}  // namespace render
namespace ui {
class UICamera;
}  // namespace ui

class GuiCameraSource {
public:
    virtual ~GuiCameraSource() = default;

    virtual bool Exists() const { return false; }
    virtual render::Camera* GuiCamera() const { return nullptr; }
    virtual ui::UICamera* SpriteGuiCamera() const { return nullptr; }
};

class HangarGuiCameras : public GuiCameraSource {};
class BattleGuiCameras : public GuiCameraSource {};
class LoadingGuiCameras : public GuiCameraSource {};
