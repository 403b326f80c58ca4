#pragma once

namespace varnholm {

/// An item of an object pool; the pool resets it before it is handed out again.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    /// Forgets what the item showed, so that a reused item carries nothing of its last use.
    virtual void ResetObject() = 0;
};

}  // namespace varnholm
