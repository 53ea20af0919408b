// `IProgressBar`: anything that shows a fraction 0..1.
#pragma once

class IProgressBar {
public:
    virtual ~IProgressBar() = default;
    virtual float Percentage() = 0;
    virtual void SetPercentage(float value) = 0;
};
