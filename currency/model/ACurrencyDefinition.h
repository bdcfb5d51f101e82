#pragma once

#include <cstdint>
#include <type_traits>

#include "currency/model/ABaseCurrencyDefinition.h"
#include "currency/model/CurrencyAmount.h"
#include "currency/model/CurrencyPocketDoubleSO.h"
#include "currency/model/CurrencyPocketIntSO.h"
#include "data/protected/SDouble.h"
#include "data/protected/SInt.h"
#include "platform/assets/AssetLoadContext.h"

namespace Vesk::CurrencySystem
{

// The pockets include this header; the concrete definitions include their pocket, which the pocket makers need.
class CurrencyPocketInt;
class CurrencyPocketDouble;

namespace Detail
{
/// The pocket and record classes of a number type (none for float: there is no float currency).
template <class T> struct PocketKind
{
    using Pocket = void;
    using Record = void;
    using Protected = void;
};
template <> struct PocketKind<int32_t>
{
    using Pocket = CurrencyPocketInt;
    using Record = CurrencyPocketIntSO;
    using Protected = DataStructures::Protected::SInt;
};
template <> struct PocketKind<double>
{
    using Pocket = CurrencyPocketDouble;
    using Record = CurrencyPocketDoubleSO;
    using Protected = DataStructures::Protected::SDouble;
};
} // namespace Detail

/// A currency whose amounts are of number type T (int or double), with its starting amount ("_InitialAmount").
template <class T> class ACurrencyDefinition : public ABaseCurrencyDefinition
{
    using Pocket = typename Detail::PocketKind<T>::Pocket;
    using Record = typename Detail::PocketKind<T>::Record;

public:
    /// The number type.
    using ValueType = T;

    /// The amount a new pocket starts with.
    T InitialAmount() const { return m_InitialAmount; }
    void SetInitialAmount(T amount) { m_InitialAmount = amount; }

    Engine::Ptr<ICurrencyAmount<void>> GetEmptyCurrencyAmount() override
    {
        return CurrencyAmount<>::CreateNew<T>(Self(), T{});
    }

    /// A record of exactly this currency's kind (a subclass's record belongs to that subclass's currency).
    bool CanInitializeFrom(const ACurrencyPocketSO* pocketSO) const override
    {
        return pocketSO != nullptr && typeid(*pocketSO) == typeid(Record);
    }

    Engine::Ptr<ACurrencyPocket<void>> InitCurrencyPocket(const Engine::Ptr<ACurrencyPocketSO>& pocketSO,
                                                          const SaveObjectRef& saveObject) override
    {
        if (!CanInitializeFrom(pocketSO.get()))
            return nullptr;
        return Engine::MakeObject<Pocket>(Self(), std::static_pointer_cast<Record>(pocketSO), saveObject);
    }

    Engine::Ptr<ACurrencyPocket<void>> CreateNewCurrencyPocket(const SaveObjectRef& saveObject) override
    {
        return CreateNewCurrencyPocket(saveObject, m_InitialAmount);
    }
    /// A pocket with a new record holding startAmount.
    Engine::Ptr<ACurrencyPocket<void>> CreateNewCurrencyPocket(const SaveObjectRef& saveObject, T startAmount)
    {
        auto record = Engine::MakeObject<Record>(UniqueID(), typename Detail::PocketKind<T>::Protected(startAmount));
        return Engine::MakeObject<Pocket>(Self(), std::move(record), saveObject);
    }

    /// Reads the base's fields and "_InitialAmount" (absent: 0; null is an error).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        ABaseCurrencyDefinition::ReadFields(fields, context);
        if (!context.RejectNull(fields, "_InitialAmount", std::is_integral_v<T> ? "an integer" : "a number"))
            context.Read(fields, "_InitialAmount", m_InitialAmount);
    }

protected:
    Engine::Ptr<ACurrencyDefinition<T>> Self()
    {
        return std::static_pointer_cast<ACurrencyDefinition<T>>(shared_from_this());
    }

    T m_InitialAmount{};
};

} // namespace Vesk::CurrencySystem
