#include "ui/statecontrols/toggles/StylePresets.h"

#include "data/values/ValueJson.h"

namespace Vesk::StateControls::Toggle
{

void ColorStylePreset::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    DataStructures::ValueJson::ReadAssetField(fields, "_Color", m_Color, context);
}

} // namespace Vesk::StateControls::Toggle
