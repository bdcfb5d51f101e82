#include "platform/ui/Button.h"

namespace Engine
{

void Button::Press()
{
    if (isActiveAndEnabled() && interactable())
        _onClick.Dispatch();
}

} // namespace Engine
