#pragma once

#include <typeindex>

#include "core/loader/ILoadInterface.h"
#include "platform/sequence/Seq.h"

namespace Vesk::Loader
{

/// An object that declares the service types it stands for (a declaration only: the loader never reads it).
class IDependencyRepresentative : public virtual ILoadInterface
{
public:
    /// The service types this object stands for.
    virtual Engine::Seq<std::type_index> GetRepresentedTypes() = 0;
};

} // namespace Vesk::Loader
