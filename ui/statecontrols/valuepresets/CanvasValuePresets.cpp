/*
 * Loads the canvas sorting layer preset, which declares no preset value and keeps its layer name
 * in its own field.
 */
#include "ui/statecontrols/valuepresets/CanvasValuePresets.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::StateControls::StateChange::StateValuePresets
{

void CanvasSortingLayerPreset::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_SortingLayer", m_SortingLayer);
}

} // namespace Vesk::StateControls::StateChange::StateValuePresets
