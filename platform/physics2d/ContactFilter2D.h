#pragma once

#include "platform/render/LayerMask.h"

namespace Engine
{

/// Which colliders a 2D physics query reports: by layer (when `useLayerMask`) and whether triggers count.
struct ContactFilter2D
{
    /// Report trigger colliders too.
    bool useTriggers = true;
    /// Report only colliders whose object's layer is in `layerMask`.
    bool useLayerMask = false;
    /// The layers reported when `useLayerMask`.
    LayerMask layerMask = LayerMask(-1);

    /// A filter that reports everything.
    static ContactFilter2D NoFilter() { return {}; }
    /// Restricts the filter to `mask` (and turns the layer test on).
    ContactFilter2D& SetLayerMask(LayerMask mask)
    {
        layerMask = mask;
        useLayerMask = true;
        return *this;
    }
    /// True when a collider on `layer` that is (or is not) a trigger passes the filter.
    bool Accepts(int layer, bool isTrigger) const
    {
        if (isTrigger && !useTriggers)
            return false;
        return !useLayerMask || (layer >= 0 && layer < 32 && (layerMask.value & (1 << layer)) != 0);
    }
};

} // namespace Engine
