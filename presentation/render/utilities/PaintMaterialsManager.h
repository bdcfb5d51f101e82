#pragma once

#include <deque>

#include "core/services/AServiceManager.h"

namespace Engine
{
class Material;
}

namespace Vesk::Render::UI::PaintAnims
{

/// Holds the paint and colourised materials of the paint-reveal effect and a pool of paint-material copies.
class PaintMaterialsManager : public Vesk::Core::AServiceManager<PaintMaterialsManager>
{
public:
    Engine::Ptr<Engine::Material> PaintMaterial;
    Engine::Ptr<Engine::Material> UIColorizedMaterial;

    /// The oldest returned copy, or a new copy of `PaintMaterial` when none waits.
    Engine::Ptr<Engine::Material> GetPaintMaterialInstance();
    /// Puts a copy back for the next image that needs one.
    void ReturnPaintMaterialInstance(const Engine::Ptr<Engine::Material>& material);
    int PooledCount() const { return static_cast<int>(_pooledInstances.size()); }

private:
    std::deque<Engine::Ptr<Engine::Material>> _pooledInstances;
};

} // namespace Vesk::Render::UI::PaintAnims
