// `SocialPostLink`: the social hub's side of `TableSocialPost`: the battle's result goes to the wall
// of the current social service. Installed by `LinksInstaller`; stateless; main thread.
#pragma once

#include "src/hud/table/table_services.h"

class SocialPostLink : public TableSocialPost {
public:
    void Post(const std::string& text, std::shared_ptr<engine::Texture2D> picture) override;
};
