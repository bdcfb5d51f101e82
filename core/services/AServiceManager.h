#pragma once

#include "core/services/ABaseServiceManager.h"

namespace Vesk::Core
{

/// A service manager that protects itself and registers as soon as it is created.
template <class T> class AServiceManager : public ABaseServiceManager<T>
{
protected:
    /// True: creation applies the destruction protection.
    bool ApplyDestroyProtectionInAwake() const override { return true; }
    /// The base's protection, then OnLoaded (registration).
    void Awake() override
    {
        ABaseServiceManager<T>::Awake();
        this->OnLoaded();
    }
};

} // namespace Vesk::Core
