#pragma once

#include "currency/model/ICurrencyAmount.h"
#include "utils/conditions/ABoolCondition.h"

namespace Vesk::CurrencySystem
{

/// Holds while the global wallet of the registered currency manager holds the amount ("_CurrencyAmount"); false
/// without a manager.
class HasEnoughCurrencyCondition : public Conditions::ABoolCondition
{
public:
    bool GetValue() override;

    Engine::Ptr<ICurrencyAmount<>> m_CurrencyAmount;
};

} // namespace Vesk::CurrencySystem
