#pragma once

namespace Vesk::Loader
{

/// Marker shared by everything the loader handles (loadables, dependency owners, finalizers).
class ILoadInterface
{
public:
    virtual ~ILoadInterface() = default;
};

} // namespace Vesk::Loader
