#pragma once

#include <memory>
#include <vector>

namespace Vesk::Saving
{

class IConverterProvider;

/// What the shared save serializer needs of the global data registry, which installs itself with
/// `AJsonDataStorage::SetGlobalDataSource` once it exists.
class IGlobalDataSource
{
public:
    virtual ~IGlobalDataSource() = default;
    /// True once global data has loaded.
    virtual bool IsGlobalDataLoaded() const = 0;
    /// The global data objects that contribute converters, in the order global data lists them.
    virtual std::vector<std::shared_ptr<const IConverterProvider>> ConverterProviders() const = 0;
};

} // namespace Vesk::Saving
