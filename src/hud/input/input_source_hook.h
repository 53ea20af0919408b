// `InputSourceHook`: one control's handler on the input package's per-update callback for custom
// sources, added at most once and removed at most once. A control holds one as a member; main
// thread only.
#pragma once

#include "platform/engine/delegate.h"

class InputSourceHook {
public:
    using Handler = engine::Delegate<void()>;

    // Nothing without an input package or when already added.
    void Add(Handler handler);
    // False when it was not added: the control then has nothing to release.
    bool Remove();

private:
    Handler m_handler;
    bool m_added = false;
};
