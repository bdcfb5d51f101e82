#pragma once

#include <memory>

namespace Vesk::Serialization
{
class JsonConverter;
}

namespace Vesk::Saving
{

/// A global data object that contributes a converter to the shared save-file settings.
class IConverterProvider
{
public:
    virtual ~IConverterProvider() = default;
    /// The converter to add.
    virtual std::shared_ptr<const Serialization::JsonConverter> GetConverter() const = 0;
};

} // namespace Vesk::Saving
