#pragma once

#include "platform/object/Object.h"

namespace Engine
{

class Pool;

/// What pools register with (the game's pool manager): a pool adds itself when it is created and removes itself
/// when it is destroyed while still registered.
class IPoolRegistry
{
public:
    virtual ~IPoolRegistry() = default;
    /// Registers `pool` under its name.
    virtual void AddPool(const Ptr<Pool>& pool) = 0;
    /// Forgets `pool`; false when it was not registered.
    virtual bool RemovePool(const Ptr<Pool>& pool) = 0;
    /// True while `pool` is registered.
    virtual bool ContainsPool(const Ptr<Pool>& pool) const = 0;
};

} // namespace Engine
