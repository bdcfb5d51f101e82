#pragma once

#include "data/globaldata/AGlobalDataObject.h"

namespace Vesk::Adverts
{

/// Advert settings of global data: whether layouts keep room for the banner.
class AdvertsGlobalData : public Vesk::Data::AGlobalDataObject<AdvertsGlobalData>
{
public:
    bool ReserveSpaceForBanner() const { return m_ReserveSpaceForBanner; }
    void SetReserveSpaceForBanner(bool value) { m_ReserveSpaceForBanner = value; }

    /// Reads "_ReserveSpaceForBanner".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    bool m_ReserveSpaceForBanner = true;
};

} // namespace Vesk::Adverts
