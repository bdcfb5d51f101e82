#pragma once

#include "platform/scene/MonoBehaviour.h"

namespace Engine
{

class CanvasGroup;
class RectTransform;

/// Base of the UI toolkit's components: a behaviour on a UI rectangle that hears when the canvas groups above it
/// change.
class UIBehaviour : public MonoBehaviour
{
public:
    /// True while the component is enabled on an active object.
    bool IsActive() const { return isActiveAndEnabled(); }
    /// The object's UI rectangle; null while it has a plain transform.
    Ptr<RectTransform> rectTransform() const;
    /// The object's UI rectangle without reference counting; null while it has a plain transform.
    RectTransform* rectTransformRaw() const;

protected:
    /// A canvas group on this object or above it changed (alpha, interactable, blocks raycasts, enabled).
    virtual void OnCanvasGroupChanged() {}

private:
    friend class CanvasGroup;
};

} // namespace Engine
