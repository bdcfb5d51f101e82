#pragma once

namespace Vesk::Data
{

/// A global data object told when its record has loaded it.
class IGlobalDataRegisteredCallback
{
public:
    virtual ~IGlobalDataRegisteredCallback() = default;
    /// Called right after the object's record has loaded it.
    virtual void OnRegisteredInGlobalData() = 0;
};

} // namespace Vesk::Data
