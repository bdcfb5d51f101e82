/*
 * Keeps the holds on a sale trigger per offer provider and signals their changes. Set leads to Add
 * or Remove, which match holds by owner, so a newly made metadata object of the same owner can
 * release an earlier hold. A record is erased with its last hold, so TryGet succeeds only while
 * the provider has one. The signal goes out after the map is updated, so listeners see the new
 * state.
 */
#include "purchasing/offers/SaleTriggerDefinition.h"

#include <algorithm>
#include <typeinfo>

namespace Vesk::UniversalOffers::TriggeredSales
{

bool SaleTriggerMetadata::Equals(const Engine::Object* other) const
{
    if (other == nullptr)
        return false;
    if (other == this)
        return true;
    if (typeid(*other) != typeid(*this))
        return false;
    // Compares the stored owner addresses, not the weak pointers, so the answer stays the same
    // after an owner is gone.
    return static_cast<const SaleTriggerMetadata*>(other)->_ownerKey == _ownerKey;
}

namespace
{
bool SaleTriggerSameHold(const SaleTriggerDefinition::MetadataPtr& a, const SaleTriggerDefinition::MetadataPtr& b)
{
    // Null metadata can be a hold too: two nulls match, a null and an object do not.
    if (!a || !b)
        return a == b;
    return a->Equals(b.get());
}
} // namespace

bool SaleTriggerDefinition::Set(const Provider* offerProvider, const MetadataPtr& metadata, bool state)
{
    return state ? Add(offerProvider, metadata) : Remove(offerProvider, metadata);
}

bool SaleTriggerDefinition::Add(const Provider* offerProvider, const MetadataPtr& metadata)
{
    // Makes the record when there is none; its list is then empty, so the loop finds no duplicate
    // and the hold goes in.
    MetadataList& list = _currentRecords[offerProvider].Metadata;
    for (const MetadataPtr& held : list)
        if (SaleTriggerSameHold(held, metadata))
            return false;
    list.push_back(metadata);
    _stateChanged.Dispatch();
    return true;
}

bool SaleTriggerDefinition::Remove(const Provider* offerProvider, const MetadataPtr& metadata)
{
    const auto record = _currentRecords.find(offerProvider);
    if (record == _currentRecords.end())
        return false;
    MetadataList& list = record->second.Metadata;
    const auto held = std::find_if(list.begin(), list.end(), [&metadata](const MetadataPtr& entry) {
        return SaleTriggerSameHold(entry, metadata);
    });
    const bool removed = held != list.end();
    if (removed)
        list.erase(held);
    if (list.empty())
        _currentRecords.erase(record);
    if (removed)
        _stateChanged.Dispatch();
    return removed;
}

bool SaleTriggerDefinition::Remove(const Provider* offerProvider,
                                   const std::function<bool(const MetadataPtr&)>& predicate)
{
    const auto record = _currentRecords.find(offerProvider);
    if (record == _currentRecords.end() || !predicate)
        return false;
    MetadataList& list = record->second.Metadata;
    const auto removedCount = std::erase_if(list, predicate);
    if (list.empty())
        _currentRecords.erase(record);
    if (removedCount == 0)
        return false;
    _stateChanged.Dispatch();
    return true;
}

bool SaleTriggerDefinition::TryGet(const Provider* offerProvider, const MetadataList*& metadataSet) const
{
    const auto record = _currentRecords.find(offerProvider);
    // The pointer leads into the map and is valid only until this provider's record is erased.
    metadataSet = record == _currentRecords.end() ? nullptr : &record->second.Metadata;
    return metadataSet != nullptr;
}

void SaleTriggerDefinition::Clear()
{
    _currentRecords.clear();
    // Signals even when there was nothing to forget.
    _stateChanged.Dispatch();
}

} // namespace Vesk::UniversalOffers::TriggeredSales
