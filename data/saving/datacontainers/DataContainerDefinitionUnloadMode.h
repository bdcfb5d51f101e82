#pragma once

#include <cstdint>

namespace Vesk::Saving::DataContainers
{

/// What disabling a data container's definition does to its storage.
enum class DataContainerDefinitionUnloadMode : int32_t
{
    /// The storage leaves the process-wide table, writes what is pending and is disposed.
    WhenNotReferenced = 0,
    /// Only the definition's cached reference is dropped; the storage stays in the table.
    OnDomainReload = 1,
    /// As OnDomainReload.
    DoNotUnload = 2,
};

} // namespace Vesk::Saving::DataContainers
