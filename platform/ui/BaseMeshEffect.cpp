/*
 * Marks the vertices of the graphic on the same object dirty whenever the effect is enabled or
 * disabled.
 */
#include "platform/ui/BaseMeshEffect.h"

#include "platform/ui/Graphic.h"

namespace Engine
{

Ptr<Graphic> BaseMeshEffect::graphic() const { return GetComponent<Graphic>(); }

void BaseMeshEffect::OnEnable()
{
    if (Ptr<Graphic> target = graphic())
        target->SetVerticesDirty();
}

void BaseMeshEffect::OnDisable()
{
    if (Ptr<Graphic> target = graphic())
        target->SetVerticesDirty();
}

} // namespace Engine
