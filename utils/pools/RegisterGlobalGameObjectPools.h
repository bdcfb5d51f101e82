#pragma once

#include "platform/scene/MonoBehaviour.h"

namespace Vesk::Utils::Pools
{

/// Registers the object-pool service with the root object when its scene object starts (unless one is
/// registered already), then removes itself.
class RegisterGlobalGameObjectPools : public Engine::MonoBehaviour
{
protected:
    void Start() override;
};

} // namespace Vesk::Utils::Pools
