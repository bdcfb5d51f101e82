#pragma once

#include "utils/conditions/ABoolCondition.h"

namespace Vesk::Adverts
{

/// Whether the player owns the no-adverts reward; false while no advert service is registered.
class HasRemoveAdsCondition : public Vesk::Conditions::ABoolCondition
{
public:
    bool GetValue() override;
};

} // namespace Vesk::Adverts
