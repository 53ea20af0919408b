// `CamState` and its four states: which motion the concrete battle camera runs this frame. Made
// once by their `BattleCamera` and owned by it; main thread only.
#pragma once

class BattleCamera;

class CamState {
public:
    explicit CamState(BattleCamera& camera) : camera(camera) {}
    virtual ~CamState() = default;
    // Called by the concrete camera once a frame.
    virtual void CamMotion() = 0;

protected:
    BattleCamera& camera;
};

class IdleState final : public CamState {
public:
    using CamState::CamState;
    void CamMotion() override {}
};

class RegularState final : public CamState {
public:
    using CamState::CamState;
    void CamMotion() override;
};

class ZoomedState final : public CamState {
public:
    using CamState::CamState;
    void CamMotion() override;
};

class ShowKillerState final : public CamState {
public:
    using CamState::CamState;
    void CamMotion() override;
};
