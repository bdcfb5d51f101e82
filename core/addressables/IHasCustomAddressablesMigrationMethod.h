#pragma once

namespace Vesk::Core::Addressables
{

/// Marks a class that migrates its asset references by its own method; no operations.
class IHasCustomAddressablesMigrationMethod
{
public:
    virtual ~IHasCustomAddressablesMigrationMethod() = default;
};

} // namespace Vesk::Core::Addressables
