#pragma once

namespace Vesk::Data
{

/// A global data object told when it leaves global data (for the authoring tools; the running game never calls it).
class IGlobalDataUnregisteredCallback
{
public:
    virtual ~IGlobalDataUnregisteredCallback() = default;
    /// Called when the object's record is removed.
    virtual void OnUnregisteredFromGlobalData() = 0;
};

} // namespace Vesk::Data
