#pragma once

#include "platform/scene/MonoBehaviour.h"
#include "ui/widgets/progressbars/ProgressBarInterfaces.h"

namespace Vesk::CustomUI
{

/// The display of a plain or animated bar: one fill.
class ABasicProgressBarDisplay : public Engine::MonoBehaviour, public IProgressBarDisplay
{
};

} // namespace Vesk::CustomUI
