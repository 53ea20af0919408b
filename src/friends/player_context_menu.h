// `PlayerContextMenu` and `ClanContextMenu`: the context menus of player rows (chat and
// leaderboards) and of clan rows (leaderboards). They add nothing to the shared menu; their own
// types let scene data say which rows a menu serves. Components of the menu's object.
#pragma once

#include "src/gui/widgets/context_menu.h"

class PlayerContextMenu : public KR::ContextMenu {};

class ClanContextMenu : public KR::ContextMenu {};
