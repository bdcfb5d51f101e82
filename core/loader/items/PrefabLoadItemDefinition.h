#pragma once

#include "core/loader/items/APrefabLoadItemDefinition.h"
#include "platform/assets/Prefab.h"

namespace Vesk::Loader
{

/// A load item that copies a scene-object template it refers to directly.
class PrefabLoadItemDefinition : public APrefabLoadItemDefinition
{
public:
    /// The template (authored as "_Prefab", a reference to a template asset).
    const Engine::Ptr<Engine::Prefab>& Prefab() const { return m_Prefab; }
    /// Sets the template.
    void SetPrefab(Engine::Ptr<Engine::Prefab> prefab) { m_Prefab = std::move(prefab); }

    /// The template is set and alive.
    bool IsValid() const override;

    /// Reads "_Prefab"; an override calls the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// A copy of the template with no parent, as an already completed task.
    Engine::Task<Engine::Ptr<Engine::GameObject>> CreateInstance() override;

    /// Authored as "_Prefab".
    Engine::Ptr<Engine::Prefab> m_Prefab;
};

} // namespace Vesk::Loader
