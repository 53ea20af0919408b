// `DynamicPagesLink`: the game data's `DynamicPages` on the pager: a page the options switch off
// joins `GUIPager::disabledDynamicPages`, so the pager never makes it. Stateless; installed by
// `LinksInstaller`; main thread only.
#pragma once

#include "src/data/dynamic_pages.h"

class DynamicPagesLink : public DynamicPages {
public:
    void Disable(std::string_view pageName) override;
};
