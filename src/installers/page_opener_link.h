// `PageOpenerLink`: the game server's client opens an interface page (the licence page on error
// 4003) through the pager, into the page history. Installed by `LinksInstaller`; stateless; main
// thread only.
#pragma once

#include "src/server/client_services.h"

class PageOpenerLink : public Http::PageOpener {
public:
    void OpenPage(std::string_view page) override;
};
