// `DynamicPages`: the interface pager's pages as the game data switches them: the options turn
// some off. Installed through `UpwardLink` by the pager; the defaults change nothing. Main thread
// only.
#pragma once

#include <string_view>

class DynamicPages {
public:
    virtual ~DynamicPages() = default;

    // Adds a page to the pages that cannot be opened.
    virtual void Disable(std::string_view pageName) { (void)pageName; }
};
