/*
 * Keeps a world box around an object, derived from a box in the object's own space. The world box
 * is cached: the first read or a new local box fills it. Detection measures the renderers and ends
 * in SetLocalBounds, so it refreshes the cache and raises the signal the same way, whereas writing
 * `m_Center` or `m_Size` directly does neither.
 */
#include "presentation/render/BoundsProvider.h"

#include <array>

#include "platform/math/Quaternion.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/StrokeRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Vesk::Render
{

void BoundsProvider::SetLocalBounds(const Engine::Bounds& bounds)
{
    m_Center = bounds.center();
    // Extents are half sizes, so extents of (1, 2, 0) are stored as a size of (2, 4, 0).
    m_Size = bounds.extents() * 2.0f;
    // Computed before the signal, so a listener that calls `Bounds` already gets the new box.
    _globalBounds = ComputeGlobalBounds();
    BoundsChangedSignal.Dispatch();
}

Engine::Bounds BoundsProvider::Bounds()
{
    if (!_globalBounds)
        _globalBounds = ComputeGlobalBounds();
    return *_globalBounds;
}

// All eight corners are needed because under rotation any of them can be the outermost: a unit
// square turned by 45 degrees about z spans about 1.41 in x and y.
Engine::Bounds BoundsProvider::ComputeGlobalBounds() const
{
    const auto local = LocalBounds();
    const auto min = local.min();
    const auto max = local.max();
    // The min corner first, then the corners varying x, y and z.
    const std::array<Engine::Vector3, 8> corners{{{min.x, min.y, min.z},
                                                  {max.x, min.y, min.z},
                                                  {min.x, max.y, min.z},
                                                  {min.x, min.y, max.z},
                                                  {max.x, max.y, min.z},
                                                  {max.x, min.y, max.z},
                                                  {min.x, max.y, max.z},
                                                  {max.x, max.y, max.z}}};
    const auto own = transform();
    // Starts as a point on the first corner; starting at the origin would stretch the box to
    // include it.
    Engine::Bounds world(own->TransformPoint(corners[0]), Engine::Vector3::zero());
    for (const auto& corner : corners)
        world.Encapsulate(own->TransformPoint(corner));
    return world;
}

void BoundsProvider::AutoDetectBounds()
{
    const auto own = transform();
    const auto parent = own->parent();
    // The local pose is saved before the object is detached and reset, and is put back after
    // measuring.
    const auto position = own->localPosition();
    const auto rotation = own->localRotation();
    const auto scale = own->localScale();
    own->SetParent(nullptr, false);
    own->SetLocalPosition(Engine::Vector3::zero());
    own->SetLocalRotation(Engine::Quaternion::identity());
    own->SetLocalScale(Engine::Vector3::one());

    // Empty until the first renderer counts, so the origin is not included by accident.
    std::optional<Engine::Bounds> box;
    for (const auto& renderer : GetComponentsInChildren<Engine::Renderer>(true))
    {
        // A trail marks the path an object has taken, not its shape.
        if (std::dynamic_pointer_cast<Engine::TrailRenderer>(renderer) != nullptr)
            continue;
        auto bounds = renderer->bounds();
        if (auto sprite = std::dynamic_pointer_cast<Engine::SpriteRenderer>(renderer); sprite && sprite->sprite())
            bounds = sprite->sprite()->bounds();
        if (box)
            box->Encapsulate(bounds);
        else
            box = bounds;
    }

    own->SetParent(parent, false);
    own->SetLocalPosition(position);
    own->SetLocalRotation(rotation);
    own->SetLocalScale(scale);
    // With no renderer to measure, the old box stays and no signal is raised.
    if (box)
        SetLocalBounds(*box);
}

} // namespace Vesk::Render
