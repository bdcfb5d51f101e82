#pragma once

#include "platform/scene/MonoBehaviour.h"

#include <string>

#include <utility>

namespace Vesk::Debugging::Cheats::UI
{

/// The button that would open the cheats panel: it removes its own object as soon as it wakes, so players never
/// reach the panel.
class OpenCheatsButton : public Engine::MonoBehaviour
{
public:
    /// Where the panel would open (editor-set "_OpenAt").
    const std::string& OpenAt() const { return m_OpenAt; }
    /// Sets `OpenAt`.
    void SetOpenAt(std::string value) { m_OpenAt = std::move(value); }

protected:
    /// Destroys its object.
    void Awake() override;

private:
    std::string m_OpenAt;
};

} // namespace Vesk::Debugging::Cheats::UI
