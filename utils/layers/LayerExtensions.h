#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/object/Object.h"
#include "platform/render/LayerMask.h"
#include "utils/layers/GlobalLayerMask.h"

namespace Engine
{
class Component;
class GameObject;
} // namespace Engine

namespace Vesk::Utils::LayerExtensions
{

/// True when the mask holds `layer`; the layer is taken modulo 32 (its low five bits), so any int is safe.
bool ContainsLayer(Engine::LayerMask mask, int32_t layer);
/// ContainsLayer of the authored mask's mask; false for no mask.
bool ContainsLayer(const Engine::Ptr<GlobalLayerMask>& mask, int32_t layer);

/// True when the object's layer is in the mask; false for a missing or destroyed object.
bool IsInLayerMask(const Engine::Ptr<Engine::GameObject>& gameObject, Engine::LayerMask mask);
/// IsInLayerMask of the component's object.
bool IsInLayerMask(const Engine::Ptr<Engine::Component>& component, Engine::LayerMask mask);
/// IsInLayerMask against an authored mask; false for no mask.
bool IsInLayerMask(const Engine::Ptr<Engine::GameObject>& gameObject, const Engine::Ptr<GlobalLayerMask>& mask);
/// IsInLayerMask of the component's object against an authored mask.
bool IsInLayerMask(const Engine::Ptr<Engine::Component>& component, const Engine::Ptr<GlobalLayerMask>& mask);

/// The names of the layers 0 … 31 in the mask, in ascending order, joined by "," (unnamed layers give empty names).
std::string GetCommaSeparatedLayers(Engine::LayerMask mask);

/// One choice per named layer 0 … 31 for an inspector dropdown: the label "{number}: {name}" and the layer number.
std::vector<std::pair<std::string, int32_t>> GetLayersForDisplay();

} // namespace Vesk::Utils::LayerExtensions
