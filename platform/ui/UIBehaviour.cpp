/*
 * Finds the object's UI rectangle by downcasting its transform, as a shared or a raw pointer; a
 * failed cast gives null.
 */
#include "platform/ui/UIBehaviour.h"

#include "platform/scene/RectTransform.h"

namespace Engine
{

Ptr<RectTransform> UIBehaviour::rectTransform() const { return std::dynamic_pointer_cast<RectTransform>(transform()); }

RectTransform* UIBehaviour::rectTransformRaw() const
{
    GameObject* owner = gameObjectRaw();
    return owner ? dynamic_cast<RectTransform*>(owner->transformRaw()) : nullptr;
}

} // namespace Engine
