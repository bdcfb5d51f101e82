#pragma once

#include "platform/scene/MonoBehaviour.h"

namespace Vesk::Purchasing::IAPCheats
{

/// The purchase cheats' place: it holds none yet and removes itself when it starts.
class IAPManagerCheats : public Engine::MonoBehaviour
{
protected:
    void Start() override;
};

} // namespace Vesk::Purchasing::IAPCheats
