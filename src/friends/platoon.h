// `Platoon`: one platoon as the server describes it, made by its factory from the parsed JSON
// object. Shared by whoever asked; main thread only.
#pragma once

#include <utility>

#include "platform/di/factory.h"
#include "platform/engine/json.h"

class Platoon {
public:
    class Factory : public di::Factory<Platoon, const Json&> {
    public:
        using di::Factory<Platoon, const Json&>::Factory;
    };

    explicit Platoon(const Json& data) : m_data(data) {}

private:
    Json m_data;
};
