#pragma once

#include <cstdint>

#include "currency/model/ACurrencyPocket.h"
#include "currency/model/ICurrencyAnimatedChangeHandler.h"
#include "currency/model/Wallet.h"

namespace Vesk::CurrencyFlyIn
{

/// The pocket a fly-in view handles animated changes of, with its currency and auto-update switch: registers the
/// view's handlers on the pocket only with a pocket, a currency, a visible view and auto update on, and takes them
/// off the pocket it registered on. Handlers are not owned by pockets, so the view unregisters before it goes.
class PocketHandlerLink
{
public:
    using DefinitionPtr = Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition>;
    using PocketPtr = Engine::Ptr<CurrencySystem::ACurrencyPocket<>>;

    PocketHandlerLink(CurrencySystem::ICurrencyAnimatedChangeHandler<int32_t>* intHandler,
                      CurrencySystem::ICurrencyAnimatedChangeHandler<double>* doubleHandler)
        : _intHandler(intHandler), _doubleHandler(doubleHandler)
    {
    }
    ~PocketHandlerLink() { Unregister(); }
    PocketHandlerLink(const PocketHandlerLink&) = delete;
    PocketHandlerLink& operator=(const PocketHandlerLink&) = delete;

    const PocketPtr& Pocket() const { return _pocket; }
    /// Stores the pocket (the caller unregisters first).
    void SetPocket(PocketPtr pocket) { _pocket = std::move(pocket); }
    const DefinitionPtr& Definition() const { return _definition; }
    void SetDefinition(DefinitionPtr definition) { _definition = std::move(definition); }
    bool AutoUpdate() const { return _autoUpdate; }
    void SetAutoUpdateFlag(bool autoUpdate) { _autoUpdate = autoUpdate; }

    /// Registers on the pocket of its number type when everything is there; true when registered.
    bool TryRegister(bool visible);
    /// Takes the handler off the pocket it was registered on.
    void Unregister();

    /// Adds to the linked pocket's display value (nothing without a pocket of that number type).
    template <class T> void AddDisplayValue(T value) const
    {
        if (const auto pocket = std::dynamic_pointer_cast<CurrencySystem::ACurrencyPocket<T>>(_pocket))
            pocket->AddDisplayValue(value);
    }

    /// The wallet's pocket of the currency; none without a wallet.
    static PocketPtr PocketOf(const Engine::Ptr<CurrencySystem::Wallet>& wallet, const DefinitionPtr& definition);

private:
    CurrencySystem::ICurrencyAnimatedChangeHandler<int32_t>* _intHandler;
    CurrencySystem::ICurrencyAnimatedChangeHandler<double>* _doubleHandler;
    PocketPtr _pocket;
    DefinitionPtr _definition;
    bool _autoUpdate = true;
    Engine::Weak<CurrencySystem::ACurrencyPocket<>> _registeredOn;
};

} // namespace Vesk::CurrencyFlyIn
