/*
 * Holds a reward's currency and number, and converts them to and from amount objects, analytics
 * rows and JSON. The shared logic sits in a template over the number type, instantiated here for
 * int32_t and double. The two concrete classes add what needs their exact type: making a copy of
 * themselves and naming their JSON description.
 */
#include "rewards/currency/CurrencyRewardInstance.h"

#include "core/logging/Debug.h"
#include "currency/model/ACurrencyDefinition.h"
#include "data/serialization/JsonSerializer.h"
#include "platform/object/TypeName.h"
#include "platform/text/NumericConversion.h"

namespace Vesk::Rewards::CurrencyRewards
{

template <class T>
CurrencyRewardInstance<T>::CurrencyRewardInstance(const std::string& saveID, T amount)
    : ACurrencyRewardInstance(
          CurrencySystem::ABaseCurrencyDefinition::FromSaveIDAs<CurrencySystem::ACurrencyDefinition<T>>(saveID)),
      value(amount)
{
}

template <class T> Engine::Ptr<CurrencySystem::ICurrencyAmount<>> CurrencyRewardInstance<T>::CurrencyAmount() const
{
    // Built from the two fields on each call, so the result reflects the value at that moment.
    return CurrencySystem::CurrencyAmount<>::CreateNew<T>(currencyDefinition, value);
}

template <class T>
void CurrencyRewardInstance<T>::SetCurrencyAmount(const Engine::Ptr<CurrencySystem::ICurrencyAmount<>>& currencyAmount)
{
    // Tests for the concrete CurrencyAmount<T>, so another implementation of the amount interface
    // is refused even when its numbers are of type T.
    const auto* typed = dynamic_cast<const CurrencySystem::CurrencyAmount<T>*>(currencyAmount.get());
    if (typed == nullptr)
    {
        // Null is handled apart because typeid needs an object to report its dynamic type.
        const std::string given = currencyAmount ? Engine::TypeName(typeid(*currencyAmount)) : std::string("null");
        VDEBUG_LOG_ERROR("Cannot assign currency amount of type " + given + ", required " +
                         Engine::TypeName<CurrencySystem::CurrencyAmount<T>>() + "!");
        return;
    }
    // Currency and value change together; the claimed flag and any pending display update stay as
    // they were.
    value = typed->Value();
    currencyDefinition = typed->CurrencyDefinition();
}

template <class T>
void CurrencyRewardInstance<T>::PopulateAnalyticsRewardData(std::vector<AnalyticsRewardData>& list) const
{
    // A reward without a currency still yields its row, with an empty id.
    std::string analyticsId = currencyDefinition ? currencyDefinition->AnalyticsID() : std::string();
    // The row takes a whole number, so 7.9 is reported as 7. A plain cast would be undefined for a
    // double outside the int32_t range.
    if constexpr (std::is_same_v<T, double>)
        list.emplace_back(std::move(analyticsId), Engine::SaturatingCast<int32_t>(value));
    else
        list.emplace_back(std::move(analyticsId), value);
}

template <class T>
void CurrencyRewardInstance<T>::DescribeJson(Serialization::JsonDescription<CurrencyRewardInstance<T>>& json)
{
    // The template keyword is required because json's type depends on T.
    json.template Base<ACurrencyRewardInstance>();
    json.Member("value", &CurrencyRewardInstance<T>::value);
}

template class CurrencyRewardInstance<int32_t>;
template class CurrencyRewardInstance<double>;

Engine::Ptr<Interface::IRewardInstance> CurrencyIntRewardInstance::GetCopy(bool /*deepCopy*/) const
{
    // CopyAs needs the concrete class to construct. The pending update is copied as a pointer, so
    // copy and original refer to one update object.
    return CopyAs<CurrencyIntRewardInstance>();
}

Engine::Ptr<Interface::IRewardInstance> CurrencyDoubleRewardInstance::GetCopy(bool /*deepCopy*/) const
{
    return CopyAs<CurrencyDoubleRewardInstance>();
}

void CurrencyIntRewardInstance::DescribeJson(Serialization::JsonDescription<CurrencyIntRewardInstance>& json)
{
    // Adds no member of its own; the fields come from the chain of bases, down to ARewardInstance.
    json.Base<CurrencyRewardInstance<int32_t>>();
}

void CurrencyDoubleRewardInstance::DescribeJson(Serialization::JsonDescription<CurrencyDoubleRewardInstance>& json)
{
    json.Base<CurrencyRewardInstance<double>>();
}

} // namespace Vesk::Rewards::CurrencyRewards
