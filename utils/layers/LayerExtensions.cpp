/*
 * Answers layer membership questions and lists layers as text. The IsInLayerMask overloads unwrap
 * their argument step by step, from component to game object and from shared mask to plain mask,
 * until ContainsLayer tests a single bit. A null mask or an object that is not alive counts as not
 * contained.
 */
#include "utils/layers/LayerExtensions.h"

#include <fmt/format.h>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace Vesk::Utils::LayerExtensions
{

bool ContainsLayer(Engine::LayerMask mask, int32_t layer)
{
    const uint32_t bits = static_cast<uint32_t>(mask.value);
    // Only the low five bits of the layer count, which keeps the shift defined: layer 32 tests bit
    // 0 and -1 tests bit 31.
    const uint32_t bit = uint32_t{1} << (static_cast<uint32_t>(layer) & 31u);
    return (bits | bit) == bits;
}

bool ContainsLayer(const Engine::Ptr<GlobalLayerMask>& mask, int32_t layer)
{
    return mask != nullptr && ContainsLayer(mask->Mask(), layer);
}

bool IsInLayerMask(const Engine::Ptr<Engine::GameObject>& gameObject, Engine::LayerMask mask)
{
    // The alive check must come first, since layer() is called through the pointer.
    return Engine::IsAlive(gameObject) && ContainsLayer(mask, gameObject->layer());
}

bool IsInLayerMask(const Engine::Ptr<Engine::Component>& component, Engine::LayerMask mask)
{
    return Engine::IsAlive(component) && IsInLayerMask(component->gameObject(), mask);
}

bool IsInLayerMask(const Engine::Ptr<Engine::GameObject>& gameObject, const Engine::Ptr<GlobalLayerMask>& mask)
{
    return mask != nullptr && IsInLayerMask(gameObject, mask->Mask());
}

bool IsInLayerMask(const Engine::Ptr<Engine::Component>& component, const Engine::Ptr<GlobalLayerMask>& mask)
{
    return mask != nullptr && IsInLayerMask(component, mask->Mask());
}

std::string GetCommaSeparatedLayers(Engine::LayerMask mask)
{
    std::string result;
    bool first = true;
    for (int32_t layer = 0; layer < 32; ++layer)
    {
        if (!ContainsLayer(mask, layer))
            continue;
        // A flag, not a test for an empty result, so a first layer with an empty name still gets
        // its comma.
        if (!first)
            result += ',';
        result += Engine::LayerMask::LayerToName(layer);
        first = false;
    }
    return result;
}

std::vector<std::pair<std::string, int32_t>> GetLayersForDisplay()
{
    std::vector<std::pair<std::string, int32_t>> choices;
    for (int32_t layer = 0; layer < 32; ++layer)
    {
        const std::string name = Engine::LayerMask::LayerToName(layer);
        // Unnamed layers are skipped, so a position in the list may differ from the layer number;
        // the pair therefore carries the number.
        if (!name.empty())
            choices.emplace_back(fmt::format("{0}: {1}", layer, name), layer);
    }
    return choices;
}

} // namespace Vesk::Utils::LayerExtensions
