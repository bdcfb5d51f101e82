#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/object/Object.h"
#include "platform/render/Material.h"

namespace Vesk::Render
{

/// The groups of a merger by material, compared by the engine's instance id, walked in creation order.
template <class TGroup> class MaterialGroupMap
{
public:
    /// The group of `material` (none shares one group), or null.
    Engine::Ptr<TGroup> Find(const Engine::Ptr<Engine::Material>& material) const
    {
        const auto found = _byMaterial.find(Key(material));
        return found == _byMaterial.end() ? nullptr : found->second;
    }
    /// Enters `group` as the group of `material`.
    void Add(const Engine::Ptr<Engine::Material>& material, const Engine::Ptr<TGroup>& group)
    {
        _groups.push_back(group);
        _byMaterial[Key(material)] = group;
    }
    /// The groups in creation order.
    const std::vector<Engine::Ptr<TGroup>>& Groups() const { return _groups; }
    void Clear()
    {
        _groups.clear();
        _byMaterial.clear();
    }

private:
    static int64_t Key(const Engine::Ptr<Engine::Material>& material)
    {
        return material == nullptr ? 0 : material->GetInstanceID();
    }

    std::vector<Engine::Ptr<TGroup>> _groups;
    std::unordered_map<int64_t, Engine::Ptr<TGroup>> _byMaterial;
};

} // namespace Vesk::Render
