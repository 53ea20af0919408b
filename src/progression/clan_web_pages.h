// `ClanWebPages`: the clan pages of the game's web site, opened by the clan subsystem above the
// progression: the player's clan page, or the clan search without a clan. Installed through
// `UpwardLink`; the default opens nothing, as in a build without clans. Main thread only.
#pragma once

class ClanWebPages {
public:
    virtual ~ClanWebPages() = default;

    virtual void OpenClansWebPage() {}
};
