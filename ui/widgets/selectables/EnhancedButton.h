#pragma once

#include "platform/ui/Button.h"
#include "ui/widgets/selectables/EnhancedSelectableAdditionalData.h"

namespace Vesk::CustomUI
{

/// A button whose state changes also run the custom transition of its additional data, which it adds when missing.
class EnhancedButton : public Engine::Button
{
protected:
    /// The button's own transition, then the custom one.
    void DoStateTransition(SelectionState state, bool instant) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Weak<EnhancedSelectableAdditionalData> _data;
    // False from the start of the disabling on, so its transition (also on the way to destruction) adds nothing.
    bool _inUse = false;
};

} // namespace Vesk::CustomUI
