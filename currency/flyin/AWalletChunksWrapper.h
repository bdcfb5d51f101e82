#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "currency/flyin/PocketHandlerLink.h"
#include "view/views/AViewBehaviour.h"

namespace Vesk::CurrencyFlyIn
{

/// One handler on a pocket that fans each animated change out to several handlers (chunk managers), in their order;
/// the change counts as handled when any of them took it. Registered while shown and auto update is on.
class AWalletChunksWrapper : public View::AViewBehaviour,
                             public CurrencySystem::ICurrencyAnimatedChangeHandler<int32_t>,
                             public CurrencySystem::ICurrencyAnimatedChangeHandler<double>
{
public:
    using DefinitionPtr = PocketHandlerLink::DefinitionPtr;
    using PocketPtr = PocketHandlerLink::PocketPtr;

    ~AWalletChunksWrapper() override;

    bool AutoUpdate() const { return _link.AutoUpdate(); }
    /// On: registers when it can; off: unregisters.
    void SetAutoUpdate(bool autoUpdate);
    const PocketPtr& CurrencyPocket() const { return _link.Pocket(); }
    const DefinitionPtr& CurrencyDefinition() const { return _link.Definition(); }
    /// Unregisters, stores the pocket and registers again.
    void LinkCurrencyPocket(PocketPtr pocket);
    /// Unregisters, stores the currency and registers again (the pocket is not looked up again).
    virtual void SetCurrencyDefinition(DefinitionPtr definition);
    virtual void TryRegisterCallbacks();
    virtual void UnregisterCallbacks();

    /// Appends a handler of its number type (the same one may be listed twice). Handlers are not owned: each
    /// unregisters before it goes.
    template <class T>
    void RegisterCurrencyAnimatedChangeHandler(CurrencySystem::ICurrencyAnimatedChangeHandler<T>* handler)
    {
        HandlersOf<T>().push_back(handler);
    }
    /// Removes the first listing of the handler.
    template <class T>
    void UnregisterCurrencyAnimatedChangeHandler(CurrencySystem::ICurrencyAnimatedChangeHandler<T>* handler)
    {
        auto& handlers = HandlersOf<T>();
        if (const auto found = std::find(handlers.begin(), handlers.end(), handler); found != handlers.end())
            handlers.erase(found);
    }

    bool TryHandleCurrencyAnimatedChange(CurrencySystem::ACurrencyPocket<int32_t>& pocket,
                                         const CurrencySystem::CurrencyAnimatedChange<int32_t>& change) override;
    bool TryHandleCurrencyAnimatedChange(CurrencySystem::ACurrencyPocket<double>& pocket,
                                         const CurrencySystem::CurrencyAnimatedChange<double>& change) override;

    /// Adds to the linked pocket's display value.
    void UpdateCurrency(int32_t chunkSize) { _link.AddDisplayValue<int32_t>(chunkSize); }
    void UpdateCurrency(double chunkSize) { _link.AddDisplayValue<double>(chunkSize); }

protected:
    AWalletChunksWrapper() : _link(this, this) {}

    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;

    PocketHandlerLink _link;

private:
    template <class T> std::vector<CurrencySystem::ICurrencyAnimatedChangeHandler<T>*>& HandlersOf()
    {
        if constexpr (std::is_same_v<T, int32_t>)
            return _currencyIntAnimatedChangeHandlers;
        else
            return _currencyDoubleAnimatedChangeHandlers;
    }
    template <class T>
    bool FanOut(CurrencySystem::ACurrencyPocket<T>& pocket, const CurrencySystem::CurrencyAnimatedChange<T>& change);

    std::vector<CurrencySystem::ICurrencyAnimatedChangeHandler<int32_t>*> _currencyIntAnimatedChangeHandlers;
    std::vector<CurrencySystem::ICurrencyAnimatedChangeHandler<double>*> _currencyDoubleAnimatedChangeHandlers;
};

} // namespace Vesk::CurrencyFlyIn
