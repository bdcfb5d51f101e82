#pragma once

#include "view/views/ABaseViewBehaviour.h"

namespace Vesk::View
{

/// The view behaviour of plain components: linked to the nearest parent view when created (one on its own object
/// counts) and shown and hidden with it. Displays, controllers and buttons that follow their view derive from it.
class AViewBehaviour : public ABaseViewBehaviour
{
protected:
    AViewBehaviour() = default;
};

} // namespace Vesk::View
