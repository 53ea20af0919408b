// `GroundCameraUG`: the ground camera of this build's title: the same camera with a smoothed
// vertical motion and a look point whose height it follows at a speed that grows with the gap. A
// scene component; main thread only.
#pragma once

#include "src/fx/cameras/ground_camera.h"

class GroundCameraUG : public GroundCamera {
public:
    void CamRegularMotion() override;
    float CurrentLookPointY() const { return currentLookPointY; }

    float verticalSpeed = 0.7f;
    float lookAtVerticalSpeedMin = 0.3f;
    float lookAtVerticalSpeedMax = 5.0f;
    float lookPointYMaxDelta = 3.0f;

protected:
    void MoveAroundObstacles() override;
    void NormalMove() override;
    void SetLookPoint(engine::Transform* point) override;
    void LookAt();
    // Takes the position's x and z at once and closes a share of the height gap each frame,
    // whatever the frame's length.
    void ApplySmoothMotion(engine::Vector3 position);

    float currentLookPointY = 0.0f;
    float deltaLookPointY = 0.0f;
};
