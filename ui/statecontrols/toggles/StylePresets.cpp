/*
 * Fills a colour style from its authored field, so toggles that reference the same style share one
 * colour.
 */
#include "ui/statecontrols/toggles/StylePresets.h"

#include "data/values/ValueJson.h"
#include "utils/fields/AssetValueReader.h"

namespace Vesk::StateControls::Toggle
{

void ColorStylePreset::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    Vesk::Utils::ReadAssetValue(fields, "_Color", m_Color, context);
}

} // namespace Vesk::StateControls::Toggle
