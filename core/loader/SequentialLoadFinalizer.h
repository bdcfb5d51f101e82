#pragma once

#include <vector>

#include "core/loader/ILoadFinalizer.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"

namespace Vesk::Loader
{

/// Tries its finalizers in order until one finishes the start-up.
class SequentialLoadFinalizer : public Engine::Object, public ILoadFinalizer, public Engine::IAssetFieldReader
{
public:
    SequentialLoadFinalizer() = default;

    /// The finalizers, in order (authored inline as "_Finalizers").
    const std::vector<Engine::Ptr<ILoadFinalizer>>& Finalizers() const { return m_Finalizers; }
    /// Replaces the finalizers.
    void SetFinalizers(std::vector<Engine::Ptr<ILoadFinalizer>> finalizers) { m_Finalizers = std::move(finalizers); }

    /// Awaits each non-null finalizer in order; true at the first true answer, false when none answers true.
    Engine::Task<bool> TryFinalizeLoad() override;

    /// Reads "_Finalizers".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Authored inline as "_Finalizers".
    std::vector<Engine::Ptr<ILoadFinalizer>> m_Finalizers;
};

} // namespace Vesk::Loader
