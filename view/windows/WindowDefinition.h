#pragma once

#include "data/definitions/AUniqueDefinition.h"
#include "platform/assets/Prefab.h"

namespace Vesk::View
{

/// The definition asset of a window: the template its view is made from.
class WindowDefinition : public Vesk::Data::AUniqueDefinition
{
public:
    /// The window's template (authored as "_Prefab"), or null.
    const Engine::Ptr<Engine::Prefab>& Prefab() const { return m_Prefab; }
    /// Sets the window's template.
    void SetPrefab(Engine::Ptr<Engine::Prefab> prefab) { m_Prefab = std::move(prefab); }

    /// Reads "_Prefab"; an override calls the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Authored as "_Prefab".
    Engine::Ptr<Engine::Prefab> m_Prefab;
};

} // namespace Vesk::View
