#pragma once

#include "core/loader/IDependencyRepresentative.h"
#include "core/loader/ILoadable.h"
#include "platform/object/Object.h"

namespace Vesk::Data
{

/// The start-up load item of global data (authored inline in a serialized load item as
/// {"$type": "Vesk.Data.GlobalDataRuntimeLoader"}): loads every record of the registry. Other load items name the
/// registry (`GlobalData`) as their dependency.
class GlobalDataRuntimeLoader : public Engine::Object,
                                public Loader::ILoadable,
                                public Loader::IDependencyRepresentative
{
public:
    /// Awaits the registry's Load with `progress`. Fails with InvalidOperationException when there is no registry
    /// asset, so that a game missing it stops at start-up with the reason instead of running without its data.
    Engine::Task<> Load(Loader::LoadProgressCallback progress) override;
    /// The single type GlobalData.
    Engine::Seq<std::type_index> GetRepresentedTypes() override;
};

} // namespace Vesk::Data
