// `OutlineExempt`: a component whose object's renderer the vehicle outline never covers (the sticker
// kit's decals). Implemented by such components above the effects; main thread only.
#pragma once

class OutlineExempt {
public:
    virtual ~OutlineExempt() = default;
};
