// `UpwardLink<Interface>`: the one way a lower layer reaches a higher one. The lower layer owns
// `Interface`, whose virtual members' defaults stand for "that service is not in this program";
// the higher layer implements it, and `LinksInstaller` (src/installers) installs the
// implementation at program start. The link does not own what it holds: an implementation stays
// alive while installed. Main thread only.
#pragma once

template <class Interface>
class UpwardLink {
public:
    // The installed implementation, or the interface's defaults when there is none.
    static Interface& Get() { return s_installed != nullptr ? *s_installed : Defaults(); }
    // The installed implementation, or null.
    static Interface* Installed() { return s_installed; }
    // Replaces the implementation; null removes it.
    static void Install(Interface* implementation) { s_installed = implementation; }

private:
    // Stateless: the defaults only answer "absent".
    static Interface& Defaults() {
        static Interface defaults;
        return defaults;
    }

    inline static Interface* s_installed = nullptr;
};
