#pragma once

#include <memory>
#include <vector>

#include "data/saving/IGlobalDataSource.h"

namespace Vesk::Data
{

/// The global data registry as the shared save serializer sees it: loaded or not, and the objects that add converters.
class GlobalDataSaveSource final : public Saving::IGlobalDataSource
{
public:
    bool IsGlobalDataLoaded() const override;
    std::vector<std::shared_ptr<const Saving::IConverterProvider>> ConverterProviders() const override;

    /// Makes the registry the shared serializer's source.
    static void Install();
};

} // namespace Vesk::Data
