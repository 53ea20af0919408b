// `CustomNetTypesList`: the one `CustomNetTypes` the game data sees, which registers the custom
// network types of every layer above it in turn. Made by `LinksInstaller`, which keeps the parts
// alive; main thread, at start-up.
#pragma once

#include <initializer_list>
#include <vector>

#include "src/data/custom_net_types.h"

class CustomNetTypesList : public CustomNetTypes {
public:
    CustomNetTypesList(std::initializer_list<CustomNetTypes*> parts) : m_parts(parts) {}

    void Register() override {
        for (CustomNetTypes* part : m_parts) part->Register();
    }

private:
    std::vector<CustomNetTypes*> m_parts;
};
