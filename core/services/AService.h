#pragma once

#include "core/services/ABaseService.h"

namespace Vesk::Core
{

/// A service component that registers under T when created and unregisters when destroyed.
/// Subclasses overriding Awake or OnDestroy call the base.
template <class T> class AService : public ABaseService<T>
{
protected:
    /// Registers under T.
    void Awake() override { this->RegisterService(); }
    /// Unregisters from T.
    void OnDestroy() override { this->UnregisterService(); }
};

} // namespace Vesk::Core
