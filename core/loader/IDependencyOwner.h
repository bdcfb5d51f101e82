#pragma once

#include <typeindex>

#include "core/loader/ILoadInterface.h"
#include "platform/sequence/Seq.h"

namespace Vesk::Loader
{

/// An object that declares the service types it needs (a declaration only: the loader never reads it).
class IDependencyOwner : public virtual ILoadInterface
{
public:
    /// The service types this object needs.
    virtual Engine::Seq<std::type_index> GetDependencies() = 0;
};

} // namespace Vesk::Loader
