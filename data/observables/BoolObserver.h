#pragma once

#include "data/observables/Observer.h"

namespace Vesk::DataStructures::Observables
{

/// A ready-made observer of a bool that only reads and writes it.
class BoolObserver final : public Observer<bool>
{
protected:
    void OnValueChanged(const bool& /*newValue*/, const bool& /*oldValue*/) override {}
};

} // namespace Vesk::DataStructures::Observables
