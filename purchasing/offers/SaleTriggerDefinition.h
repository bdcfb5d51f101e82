#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <vector>

#include "data/definitiontranslation/ADefinitionsTranslator.h"
#include "data/definitiontranslation/SavedDefinition.h"
#include "platform/object/Object.h"
#include "platform/signals/Signal.h"

namespace Vesk::UniversalOffers::Definitions
{
template <class... T> class ABaseOfferDefinitionProvider;
} // namespace Vesk::UniversalOffers::Definitions

namespace Vesk::UniversalOffers::TriggeredSales
{

/// Whatever holds sale triggers (a season's sale-trigger module).
class ISaleTriggerOwner
{
public:
    virtual ~ISaleTriggerOwner() = default;
};

/// One owner's hold on a trigger. Two are equal when their owners are (or both have none). The owner is kept
/// weakly: it usually holds the trigger itself.
class SaleTriggerMetadata final : public Engine::Object
{
public:
    explicit SaleTriggerMetadata(const Engine::Ptr<ISaleTriggerOwner>& owner) : _owner(owner), _ownerKey(owner.get()) {}

    /// The owner; none when it had none or is gone.
    Engine::Ptr<ISaleTriggerOwner> Owner() const { return _owner.lock(); }
    /// False for none, true for the same object, false for another class, else whether the owners are equal.
    bool Equals(const Engine::Object* other) const;
    /// The owner's hash; 0 without one.
    std::size_t GetHashCode() const { return _ownerKey == nullptr ? 0 : std::hash<const void*>{}(_ownerKey); }

private:
    Engine::Weak<ISaleTriggerOwner> _owner;
    const ISaleTriggerOwner* _ownerKey;
};

/// A trigger that any part of the game sets for an offer provider; the triggered sales on it are available for a
/// provider while some owner holds it for that provider. Records live only in memory.
class SaleTriggerDefinition : public Saving::DefinitionTranslation::SavedDefinition
{
public:
    using Provider = Definitions::ABaseOfferDefinitionProvider<>;
    using MetadataPtr = Engine::Ptr<SaleTriggerMetadata>;
    using MetadataList = std::vector<MetadataPtr>;

    /// The holds of one provider.
    class SaleTriggerRecord
    {
    public:
        MetadataList Metadata;
    };

    /// Add when `state` is true, else Remove.
    bool Set(const Provider* offerProvider, const MetadataPtr& metadata, bool state);
    /// True when added; false when an equal hold is recorded for the provider already.
    bool Add(const Provider* offerProvider, const MetadataPtr& metadata);
    /// True when an equal hold was removed.
    bool Remove(const Provider* offerProvider, const MetadataPtr& metadata);
    /// True when the predicate removed at least one hold.
    bool Remove(const Provider* offerProvider, const std::function<bool(const MetadataPtr&)>& predicate);
    /// The provider's holds; false and none when it has none.
    bool TryGet(const Provider* offerProvider, const MetadataList*& metadataSet) const;
    /// Forgets every record.
    void Clear();

    /// Raised after every change.
    Engine::Signal<>& StateChanged() { return _stateChanged; }

private:
    // Keyed by the provider's identity: a provider holds its variants, which hold this trigger.
    std::map<const Provider*, SaleTriggerRecord> _currentRecords;
    Engine::Signal<> _stateChanged;
};

/// The list of every sale trigger; writes a trigger into saves as its ID.
class SaleTriggerDefinitionsTranslator final
    : public Saving::DefinitionTranslation::ADefinitionsTranslator<SaleTriggerDefinition,
                                                                   SaleTriggerDefinitionsTranslator>
{
public:
    using DefinitionType = SaleTriggerDefinition;
};

} // namespace Vesk::UniversalOffers::TriggeredSales
