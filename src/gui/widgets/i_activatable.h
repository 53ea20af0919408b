// `IActivatable`: something that is shown and hidden as a whole (battle interface modules, hangar
// pages).
#pragma once

class IActivatable {
public:
    virtual ~IActivatable() = default;
    virtual void SetActive(bool en) = 0;
    virtual bool IsActive() const = 0;
};
