#pragma once

#include <string>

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
    /// The window's identifier: its unique ID.
    const std::string& ID() const { return UniqueID(); }
    /// Whether the window shows over a blurred copy of what lies behind it (authored as "_BlurredBackground").
    bool BlurredBackground() const { return m_BlurredBackground; }
    /// Sets whether the window shows over a blurred background.
    void SetBlurredBackground(bool blurred) { m_BlurredBackground = blurred; }

    /// Reads "_Prefab" and "_BlurredBackground"; an override calls the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Authored as "_Prefab".
    Engine::Ptr<Engine::Prefab> m_Prefab;
    /// Authored as "_BlurredBackground".
    bool m_BlurredBackground = false;
};

} // namespace Vesk::View
