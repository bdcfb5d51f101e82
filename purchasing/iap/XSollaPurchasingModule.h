#pragma once

#include "purchasing/iap/ACustomPurchasingSubModule.h"

namespace Vesk::Purchasing::XSolla
{

/// Where the XSolla payment service attaches; it registers no store here.
class XSollaPurchasingModule final : public ACustomPurchasingSubModule
{
public:
    using ACustomPurchasingSubModule::Configure;
    void Configure() override {}
};

} // namespace Vesk::Purchasing::XSolla
