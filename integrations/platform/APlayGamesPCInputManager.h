#pragma once

#include "platform/scene/MonoBehaviour.h"

namespace Vesk::Utils::Android::GooglePlayOnPC::Input
{

/// The base of the PC build's input handling; creating it does nothing.
class APlayGamesPCInputManager : public Engine::MonoBehaviour
{
protected:
    APlayGamesPCInputManager() = default;
    void Awake() override {}
};

} // namespace Vesk::Utils::Android::GooglePlayOnPC::Input
