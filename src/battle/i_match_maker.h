// `IMatchMaker`: the matchmaker of a coming battle. The map tiles receive one by injection and
// hand it to the battle installer; the battle context serves it to every battle service. Shared
// by whoever holds it; main thread only.
#pragma once

class IMatchMaker {
public:
    virtual ~IMatchMaker() = default;
};
