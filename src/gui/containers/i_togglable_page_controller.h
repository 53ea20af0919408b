// `ITogglablePageController`: the page a toggle behaviour switches on for its selected toggle and
// off for the others. Implemented by page components; main thread only.
#pragma once

#include "src/gui/widgets/i_activatable.h"

class ITogglablePageController : public IActivatable {};
