#pragma once

namespace Vesk::Core
{

/// Marks what is meant to be registered in the root object's registry (the registry does not require it).
class IService
{
public:
    virtual ~IService() = default;
};

} // namespace Vesk::Core
