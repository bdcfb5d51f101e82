#pragma once

#include "core/loader/ALoadItemDefinition.h"
#include "core/loader/ILoadable.h"

namespace Vesk::Loader
{

/// A load item that loads the one loadable object stored inside the definition.
class SerializedLoadItemDefinition : public ALoadItemDefinition
{
public:
    /// The loadable, or none (authored inline as "_Target", with its "$type").
    const Engine::Ptr<ILoadable>& Target() const { return m_Target; }
    /// Sets the loadable.
    void SetTarget(Engine::Ptr<ILoadable> target) { m_Target = std::move(target); }

    /// The target is set.
    bool IsValid() const override { return Engine::IsAlive(m_Target); }
    /// Awaits the target's Load with the progress callback passed straight through.
    Engine::Task<> LoadContent(LoadProgressCallback progress) override;

    /// Reads "_Target"; an override calls the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Authored inline as "_Target".
    Engine::Ptr<ILoadable> m_Target;
};

} // namespace Vesk::Loader
