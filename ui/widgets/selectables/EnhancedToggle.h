#pragma once

#include "platform/ui/Toggle.h"
#include "ui/widgets/selectables/EnhancedSelectableAdditionalData.h"

namespace Vesk::CustomUI
{

/// A toggle whose state changes also run the custom transition of its additional data, when the object has one.
class EnhancedToggle : public Engine::Toggle
{
protected:
    /// The toggle's own transition, then the custom one.
    void DoStateTransition(SelectionState state, bool instant) override;

private:
    Engine::Weak<EnhancedSelectableAdditionalData> _data;
};

} // namespace Vesk::CustomUI
