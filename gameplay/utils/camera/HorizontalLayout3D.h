#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/scene/MonoBehaviour.h"
#include "utils/alignment/HorizontalAlignment.h"

namespace Cogfront
{

/// Lines its children up along local x, each measured by its local x scale, `_Spacing` apart and aligned to the
/// object's origin; y and z go to 0.
class HorizontalLayout3D : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    float m_Spacing = 1.0f;
    Vesk::Utils::HorizontalAlignment m_HorizontalAlignment = Vesk::Utils::HorizontalAlignment::Center;

    /// Places the children again. ArgumentOutOfRangeException for an alignment outside the enumeration.
    void Recalculate();

    /// Reads "_Spacing" and "_HorizontalAlignment".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void OnEnable() override { Recalculate(); }
};

} // namespace Cogfront
