/*
 * Destroys the whole game object on waking, not just this component.
 */
#include "utils/cheats/ui/OpenCheatsButton.h"

#include "platform/scene/Lifetime.h"

namespace Vesk::Debugging::Cheats::UI
{

void OpenCheatsButton::Awake() { Engine::Destroy(gameObject()); }

} // namespace Vesk::Debugging::Cheats::UI
