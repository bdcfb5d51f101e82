#include "liveops/news/ANewsComponentDisplay.h"

#include <fmt/format.h>

#include "core/logging/Debug.h"
#include "platform/scene/GameObject.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Vesk::NewsSystem
{

void ANewsComponentDisplay<>::SetEnabledState(bool state)
{
    if (Engine::IsAlive(m_EnabledToggle))
        m_EnabledToggle->SetState(state);
}

void ANewsComponentDisplay<>::LogMismatch(const std::string& componentType, const std::string& displayType)
{
    VDEBUG_LOG_ERROR(
        fmt::format("Cannot display news component of type {0} in component display {1}", componentType, displayType));
}

} // namespace Vesk::NewsSystem
