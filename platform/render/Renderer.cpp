#include "platform/render/Renderer.h"

#include "platform/render/Material.h"
#include "platform/scene/Transform.h"

namespace Engine
{

Renderer::Renderer() = default;

Renderer::~Renderer() = default;

Ptr<Material> Renderer::sharedMaterial() const { return _materials.empty() ? nullptr : _materials.front(); }

void Renderer::SetSharedMaterial(Ptr<Material> material)
{
    if (_materials.empty())
    {
        _materials.push_back(std::move(material));
        _instanced.push_back(false);
        return;
    }
    _materials.front() = std::move(material);
    _instanced.front() = false;
}

void Renderer::SetSharedMaterials(std::vector<Ptr<Material>> materials)
{
    _materials = std::move(materials);
    _instanced.assign(_materials.size(), false);
}

Ptr<Material> Renderer::InstanceAt(size_t slot)
{
    if (slot >= _materials.size() || _materials[slot] == nullptr)
        return nullptr;
    if (!_instanced[slot])
    {
        auto copy = MakeObject<Material>(_materials[slot]);
        copy->SetName(_materials[slot]->Name() + " (Instance)");
        _materials[slot] = std::move(copy);
        _instanced[slot] = true;
    }
    return _materials[slot];
}

Ptr<Material> Renderer::material() { return InstanceAt(0); }

void Renderer::SetMaterial(Ptr<Material> material)
{
    SetSharedMaterial(std::move(material));
    _instanced.front() = true;
}

std::vector<Ptr<Material>> Renderer::materials()
{
    for (size_t slot = 0; slot < _materials.size(); ++slot)
        InstanceAt(slot);
    return _materials;
}

Bounds Renderer::bounds() const
{
    const auto own = transform();
    return Bounds(own ? own->position() : Vector3(0.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 0.0f));
}

Bounds Renderer::WorldBounds(const Bounds& local) const
{
    const auto own = transform();
    return own ? TransformBounds(local, own->localToWorldMatrix()) : local;
}

Bounds TransformBounds(const Bounds& local, const Matrix4x4& matrix)
{
    const Vector3 low = local.min();
    const Vector3 high = local.max();
    Bounds box(matrix.MultiplyPoint3x4(low), Vector3(0.0f, 0.0f, 0.0f));
    for (int corner = 1; corner < 8; ++corner)
        box.Encapsulate(matrix.MultiplyPoint3x4(
            Vector3((corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y, (corner & 4) ? high.z : low.z)));
    return box;
}

} // namespace Engine
