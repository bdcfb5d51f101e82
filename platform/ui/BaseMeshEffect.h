#pragma once

#include "platform/ui/IMeshModifier.h"
#include "platform/ui/UIBehaviour.h"

namespace Engine
{

class Graphic;

/// Base of mesh modifiers: switching one on or off has the graphic on its object rebuild its mesh.
class BaseMeshEffect : public UIBehaviour, public IMeshModifier
{
public:
    /// The graphic on the same object; null when it has none.
    Ptr<Graphic> graphic() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
