#pragma once

#include "platform/scene/MonoBehaviour.h"

#include <string>

namespace Vesk::Debugging::Cheats::UI
{

/// The button that would open the cheats panel: it removes its own object as soon as it wakes, so players never
/// reach the panel.
class OpenCheatsButton : public Engine::MonoBehaviour
{
public:
    /// Where the panel would open (editor-set "_OpenAt").
    std::string m_OpenAt;

protected:
    /// Destroys its object.
    void Awake() override;
};

} // namespace Vesk::Debugging::Cheats::UI
