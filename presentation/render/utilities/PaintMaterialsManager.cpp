/*
 * Lends out material copies in first-in, first-out order and creates one only when the pool is
 * empty.
 */
#include "presentation/render/utilities/PaintMaterialsManager.h"

#include "platform/render/Material.h"

namespace Vesk::Render::UI::PaintAnims
{

Engine::Ptr<Engine::Material> PaintMaterialsManager::GetPaintMaterialInstance()
{
    if (_pooledInstances.empty())
        return std::make_shared<Engine::Material>(PaintMaterial);
    // Moved out first, because `pop_front` destroys the slot. The copy keeps whatever values its
    // last user set.
    auto material = std::move(_pooledInstances.front());
    _pooledInstances.pop_front();
    return material;
}

void PaintMaterialsManager::ReturnPaintMaterialInstance(const Engine::Ptr<Engine::Material>& material)
{
    if (material != nullptr)
        _pooledInstances.push_back(material);
}

} // namespace Vesk::Render::UI::PaintAnims
