/*
 * Moves texts between the item list of one save file and the containers registered for its items.
 * Loading fills the list, builds a map from identifier to item and hands each live container its
 * item; saving goes the other way, taking the texts of dirty containers into their items before
 * the base storage writes the list. Containers are held weakly, so walks over the couples skip or
 * drop those that are gone. A background load may replace the list on a worker thread, while the
 * map and the couples belong to the main thread, so a generation count shows when the map no
 * longer fits the list.
 */
#include "data/saving/datacontainers/DataContainerStorage.h"

#include <algorithm>
#include <exception>
#include <set>
#include <utility>

#include "core/logging/Debug.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/json/Json.h"

namespace Vesk::Saving::DataContainers
{
namespace
{

using Dirty::DirtyFlag;

// Finds the item identifiers that repeat inside the top-level member "D" of a text, up to where it stops being JSON:
// the parsed tree keeps one member per name, so repeats are only seen in the text itself.
class RepeatedItemScan
{
public:
    using Json = Engine::Json;

    bool null() { return Value(); }
    bool boolean(bool) { return Value(); }
    bool number_integer(Json::number_integer_t) { return Value(); }
    bool number_unsigned(Json::number_unsigned_t) { return Value(); }
    bool number_float(Json::number_float_t, const Json::string_t&) { return Value(); }
    bool string(Json::string_t&) { return Value(); }
    bool binary(Json::binary_t&) { return Value(); }
    bool start_object(std::size_t)
    {
        Enter();
        return true;
    }
    bool end_object()
    {
        // Falling back to depth 1 means a direct member of the root has just closed, so the keys
        // that follow are no longer item identifiers.
        --_depth;
        if (_depth == 1)
            _inItems = false;
        return true;
    }
    bool start_array(std::size_t)
    {
        Enter();
        return true;
    }
    bool end_array()
    {
        --_depth;
        if (_depth == 1)
            _inItems = false;
        return true;
    }
    bool key(Json::string_t& name)
    {
        // Depth 1 holds the root's member names and depth 2 inside "D" the item identifiers;
        // deeper keys are ignored. With {"D":{"a":"1","a":"2"}} the key "D" sets _itemsNext, the
        // inner brace raises the depth to 2 and sets _inItems, and the second "a" fails to insert
        // and is recorded.
        if (_depth == 1)
            _itemsNext = name == "D";
        else if (_depth == 2 && _inItems && !_seen.insert(name).second)
            Repeated.push_back(name);
        return true;
    }
    // Returning false ends the parse; the repeats found before the damage stay in Repeated.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

    std::vector<std::string> Repeated;

private:
    void Enter()
    {
        ++_depth;
        if (_depth == 2 && _itemsNext)
            _inItems = true;
        // The flag holds for the value directly after the key, so it is used up here whatever kind
        // of bracket opened.
        _itemsNext = false;
    }
    bool Value()
    {
        if (_depth == 1)
            _itemsNext = false;
        return true;
    }

    int _depth = 0;
    bool _itemsNext = false;
    bool _inItems = false;
    // Not cleared when an object closes, so an identifier in a second "D" member counts as a
    // repeat of one in the first.
    std::set<std::string> _seen;
};

} // namespace

DataContainerStorage::DataContainerStorage(std::string uniqueSaveID, std::string_view kluc, bool autoLoad,
                                           bool serverSync, std::string extension)
    : Base(std::move(uniqueSaveID), kluc, false, serverSync, std::move(extension))
{
    FinishCreation(autoLoad);
}

DataContainerStorage::DataContainerStorage(std::string uniqueSaveID, std::string_view kluc,
                                           std::shared_ptr<ScriptableObjectDictionary> customDictionary, bool autoLoad,
                                           bool serverSync, std::string extension)
    : Base(std::move(uniqueSaveID), kluc, std::move(customDictionary), false, serverSync, std::move(extension))
{
    FinishCreation(autoLoad);
}

DataContainerStorage::DataContainerStorage(std::string uniqueSaveID, std::string_view kluc,
                                           Engine::Ptr<Serialization::JsonSerializer> jsonSerializer, bool autoLoad,
                                           bool serverSync, std::string extension)
    : Base(std::move(uniqueSaveID), kluc, std::move(jsonSerializer), false, serverSync, std::move(extension))
{
    FinishCreation(autoLoad);
}

DataContainerStorage::DataContainerStorage(std::string uniqueSaveID,
                                           Engine::Ptr<PersistenceProviders::IPersistenceProvider> provider,
                                           std::string_view kluc, bool autoLoad, bool serverSync, std::string extension)
    : Base(std::move(uniqueSaveID), std::move(provider), kluc, false, serverSync, std::move(extension))
{
    FinishCreation(autoLoad);
}

DataContainerStorage::DataContainerStorage(std::string uniqueSaveID,
                                           Engine::Ptr<PersistenceProviders::IPersistenceProvider> provider,
                                           std::string_view kluc,
                                           std::shared_ptr<ScriptableObjectDictionary> customDictionary, bool autoLoad,
                                           bool serverSync, std::string extension)
    : Base(std::move(uniqueSaveID), std::move(provider), kluc, std::move(customDictionary), false, serverSync,
           std::move(extension))
{
    FinishCreation(autoLoad);
}

DataContainerStorage::DataContainerStorage(std::string uniqueSaveID,
                                           Engine::Ptr<PersistenceProviders::IPersistenceProvider> provider,
                                           std::string_view kluc,
                                           Engine::Ptr<Serialization::JsonSerializer> jsonSerializer, bool autoLoad,
                                           bool serverSync, std::string extension)
    : Base(std::move(uniqueSaveID), std::move(provider), kluc, std::move(jsonSerializer), false, serverSync,
           std::move(extension))
{
    FinishCreation(autoLoad);
}

void DataContainerStorage::FinishCreation(bool autoLoad)
{
    // Runs after the base constructor has finished: during that constructor a virtual call would
    // still reach the base's own versions, and the OnLoaded and DeserializeObject of this class
    // would be passed over.
    if (autoLoad)
        Load(true);
}

bool DataContainerStorage::AddPersistentDataContainer(const Engine::Ptr<IPersistentDataContainer>& container)
{
    // A null container yields an empty identifier, so both mistakes end in the same exception
    // before anything is changed.
    const std::string itemID = container ? container->SaveID() : std::string();
    if (itemID.empty())
        throw Engine::ArgumentException(
            "Trying to add IPersistentDataContainer with null or empty ID to storage '" + SaveID() + "'", "container");
    // The index stays put after an erase because the next couple moves into the freed place: with
    // [gone, b], erasing index 0 leaves b at index 0 to be looked at next.
    for (size_t index = 0; index < _persistentDataCouples.size();)
    {
        const PersistentDataCouple& couple = _persistentDataCouples[index];
        const Engine::Ptr<IPersistentDataContainer> registered = couple.Container.lock();
        if (!registered)
        {
            LogDeadContainer(".AddPersistentDataContainer()", couple);
            _persistentDataCouples.erase(_persistentDataCouples.begin() + static_cast<std::ptrdiff_t>(index));
            continue;
        }
        if (couple.ItemID == itemID)
        {
            if (registered == container)
                VDEBUG_LOG_WARNING(
                    LogInfo() +
                    ".AddPersistentDataContainer()  - Trying to add container which was already added. ID:" + itemID);
            else
                VDEBUG_LOG_ERROR(
                    LogInfo() +
                    ".AddPersistentDataContainer()  - Trying to add different container with the same ID '" + itemID +
                    "'");
            return false;
        }
        ++index;
    }
    // Null when the file has not been read or holds no such item; the container is still
    // registered and is told so through OnDataLoaded(nullptr).
    Engine::Ptr<DataContainerStorageItemSO> item = FindItem(itemID);
    // The couple is listed and the handler attached before the container receives its item, so a
    // dirty change raised inside OnDataLoaded already reaches this storage.
    _persistentDataCouples.push_back(PersistentDataCouple{container, itemID, item, _itemMapVersion});
    container->AddOnDirtyChangeEvent(DirtyHandler());
    container->OnDataLoaded(item);
    return true;
}

bool DataContainerStorage::RemovePersistentDataContainer(IPersistentDataContainer& container)
{
    const std::string itemID = container.SaveID();
    if (itemID.empty())
        throw Engine::ArgumentException(
            "Trying to remove IPersistentDataContainer with null or empty ID from storage '" + SaveID() + "'",
            "container");
    // The text needs an item of the file's own list to go into, so the file is read first. A clean
    // container has nothing to hand over and causes no read.
    if (container.IsDirty())
        LoadBeforeSaving();
    for (size_t index = 0; index < _persistentDataCouples.size();)
    {
        PersistentDataCouple& couple = _persistentDataCouples[index];
        const Engine::Ptr<IPersistentDataContainer> registered = couple.Container.lock();
        if (!registered)
        {
            LogDeadContainer(".RemovePersistentDataContainer()", couple);
            _persistentDataCouples.erase(_persistentDataCouples.begin() + static_cast<std::ptrdiff_t>(index));
            continue;
        }
        // Matched by address, not by identifier: another container that merely has the same
        // identifier is not unregistered in its place.
        if (registered.get() == &container)
        {
            // Detached first, so dirty changes raised while the text is taken no longer come back
            // to this storage.
            registered->RemoveOnDirtyChangeEvent(DirtyHandler());
            // A copy, because SaveEntry calls into the container, which may change the list and
            // leave the reference to the couple dangling.
            const PersistentDataCouple removed = couple;
            SaveEntry(removed, false);
            // The walk may have changed the list: find the couple again.
            std::erase_if(_persistentDataCouples, [&](const PersistentDataCouple& candidate) {
                return candidate.Container.lock() == registered;
            });
            return true;
        }
        ++index;
    }
    VDEBUG_LOG_WARNING(LogInfo() + ".RemovePersistentDataContainer()  - Container with ID:" + itemID + " not found");
    return false;
}

void DataContainerStorage::RequestSavedData()
{
    if (!IsLoaded())
        Load(true);
}

bool DataContainerStorage::Save()
{
    // A background load replaces the item list: the texts are taken into the list it leaves.
    if (!WaitForBackgroundLoad() || IsDisposed())
        return false;
    // The containers belong to the main thread. On the worker their texts are not touched, and the
    // base writes the items as SaveAsync left them.
    if (!IsOnOwnWorkerThread())
    {
        // An unread storage holds no items: writing it would replace every stored item.
        if (!IsLoaded())
            Load(true);
        SaveEntries();
    }
    return Base::Save();
}

bool DataContainerStorage::SaveAsync(SaveCompletion callback)
{
    // The worker writes the items as they stand: the pending texts are taken here, on the main thread, into the
    // list a background load leaves.
    if (!WaitForBackgroundLoad())
        return false;
    // Unlike Save, a disposed storage does not return here: the texts are skipped and the base
    // gives the answer.
    if (!IsDisposed() && !IsOnOwnWorkerThread())
    {
        if (!IsLoaded())
            Load(true);
        SaveEntries();
    }
    return Base::SaveAsync(std::move(callback));
}

std::string DataContainerStorage::ExternalSaveData(bool disableEncryption, bool indented)
{
    WaitForBackgroundLoadToExport();
    if (!IsDisposed() && !IsOnOwnWorkerThread())
    {
        if (!IsLoaded())
            Load(true);
        SaveEntries();
    }
    return Base::ExternalSaveData(disableEncryption, indented);
}

void DataContainerStorage::WriteDefaults()
{
    Base::WriteDefaults();
    // Counted after the base has replaced the list: with this release and the acquire in the
    // readers, a main thread that sees the new count also sees the new list.
    _listGeneration.fetch_add(1, std::memory_order_acq_rel);
    // The map and the couples belong to the main thread: after a background load they are rebuilt there.
    if (IsOnOwnWorkerThread())
        return;
    // The map goes before the containers are told, so a lookup made from their OnDataLoaded cannot
    // return an item of the old list.
    ForgetItemMap();
    for (PersistentDataCouple& couple : _persistentDataCouples)
    {
        couple.ItemSO.reset();
        if (const Engine::Ptr<IPersistentDataContainer> container = couple.Container.lock())
            container->OnDataLoaded(nullptr);
    }
}

void DataContainerStorage::OnLoaded()
{
    Base::OnLoaded();
    if (!IsOnOwnWorkerThread())
    {
        BindLoadedItems();
        return;
    }
    // The couples and the variables belong to the main thread.
    Engine::Weak<Engine::Object> weak = weak_from_this();
    // Holds the storage weakly, so a waiting call does not keep it alive; if it has been destroyed
    // or disposed by the time the main thread gets here, nothing is bound.
    JsonDataStorageDetail::CallOnMainThread([weak] {
        if (auto self = std::dynamic_pointer_cast<DataContainerStorage>(weak.lock()); self && !self->IsDisposed())
            self->BindLoadedItems();
    });
}

void DataContainerStorage::BindLoadedItems()
{
    if (!SaveObject)
        return;
    // Comes before the binding, so the version stored in each couple below is that of the new map.
    RebuildItemDictionary();
    // Walked by index with the size read again each round, since OnDataLoaded may register further
    // containers and move the vector's elements.
    for (size_t index = 0; index < _persistentDataCouples.size();)
    {
        PersistentDataCouple& couple = _persistentDataCouples[index];
        const Engine::Ptr<IPersistentDataContainer> container = couple.Container.lock();
        if (!container)
        {
            LogDeadContainer(".OnLoaded()", couple);
            _persistentDataCouples.erase(_persistentDataCouples.begin() + static_cast<std::ptrdiff_t>(index));
            continue;
        }
        couple.ItemSO = FindItem(couple.ItemID);
        couple.ItemMapVersion = _itemMapVersion;
        // Copied out of the couple before the call: if the callback makes the vector grow, the
        // couple reference is no longer valid, but this pointer is.
        const Engine::Ptr<DataContainerStorageItemSO> item = couple.ItemSO;
        container->OnDataLoaded(item);
        ++index;
    }
}

void DataContainerStorage::Dispose(bool disposing)
{
    if (disposing && !IsDisposed())
    {
        // Must come before the walk below, while the couples still show which containers are
        // dirty; with none dirty, an unread file stays unread.
        LoadBeforeSaving();
        // Walks from the end, so erasing a couple does not shift those still to be visited.
        for (size_t index = _persistentDataCouples.size(); index-- > 0;)
        {
            // A container called in an earlier round may have unregistered others, so the index
            // can lie past the end by now.
            if (index >= _persistentDataCouples.size())
                continue;
            PersistentDataCouple couple = _persistentDataCouples[index];
            if (const Engine::Ptr<IPersistentDataContainer> container = couple.Container.lock())
            {
                container->RemoveOnDirtyChangeEvent(DirtyHandler());
                SaveEntry(couple, false);
            }
            if (index < _persistentDataCouples.size())
                _persistentDataCouples.erase(_persistentDataCouples.begin() + static_cast<std::ptrdiff_t>(index));
        }
        _persistentDataCouples.clear();
        // The couples are gone, so this save takes no further texts and writes those gathered
        // above. It has to precede Base::Dispose, since Save refuses a disposed storage.
        if (SaveObject && SaveObject->IsDirty())
            Save();
    }
    // Also reached when the block above is skipped, so the couples and the map are released
    // without calling any container.
    _persistentDataCouples.clear();
    ForgetItemMap();
    Base::Dispose(disposing);
}

void DataContainerStorage::DeserializeObject(std::string_view data, DataContainerStorageSO& target,
                                             const Serialization::JsonSerializer& serializer)
{
    RepeatedItemScan scan;
    // A pass of its own that only looks for repeats; its result is ignored because a damaged text
    // is dealt with by the partial read below. An identifier that appears three times is reported
    // twice, once for each repeat.
    Engine::Json::sax_parse(data.begin(), data.end(), &scan);
    for (const std::string& itemID : scan.Repeated)
        VDEBUG_LOG_WARNING(LogInfo() + "The item '" + itemID +
                           "' appears more than once in the file: its later text is used");
    // A file cut off or damaged keeps the items read before the damage.
    serializer.PopulatePartially(data, target, JsonDataStorageDetail::CallOptions(*this, CustomDictionary(), false));
}

// Registering and unregistering each build their own delegate, so both go through here to name the
// same object and method; otherwise the removal would not match what was added.
IPersistentDataContainer::DirtyChangeEventDelegate DataContainerStorage::DirtyHandler()
{
    // Weak once owned: a variable that outlives its storage never calls into it.
    auto handler =
        IPersistentDataContainer::DirtyChangeEventDelegate::Bind(this, &DataContainerStorage::OnContainerDirtyChange);
    return handler.TargetObject() ? handler.ToWeak() : handler;
}

void DataContainerStorage::OnContainerDirtyChange(IPersistentDataContainer* container, DirtyFlag /*previous*/)
{
    // The container's present flag is used, not the earlier one it passes. A container turning
    // clean is not passed on: its text may be in the item but not yet in the file, and other
    // containers may still have changes.
    const DirtyFlag flag = container->DirtyFlagValue();
    if (flag != DirtyFlag::NoChange)
        SetDirty(flag);
}

void DataContainerStorage::LoadBeforeSaving()
{
    if (IsLoaded() || IsDisposed())
        return;
    // Clean containers have nothing to write, so a file that no container has changed is not read
    // just to be let go.
    const bool anyDirty = std::any_of(_persistentDataCouples.begin(), _persistentDataCouples.end(),
                                      [](const PersistentDataCouple& couple) {
                                          const auto container = couple.Container.lock();
                                          return container && container->IsDirty();
                                      });
    if (anyDirty)
        Load(true);
}

void DataContainerStorage::SaveEntries()
{
    // A container's text may register or drop other containers: walk a copy of the list.
    const std::vector<PersistentDataCouple> couples = _persistentDataCouples;
    // A container registered during the walk is not in the copy, so its text waits for a later
    // save.
    for (const PersistentDataCouple& couple : couples)
        SaveEntry(couple, true);
}

void DataContainerStorage::SaveEntry(const PersistentDataCouple& couple, bool logDead)
{
    const Engine::Ptr<IPersistentDataContainer> container = couple.Container.lock();
    if (!container)
    {
        if (logDead)
            LogDeadContainer(".Save()", couple);
        return;
    }
    if (!container->IsDirty())
        return;
    std::string text;
    bool hasText = false;
    try
    {
        hasText = container->TrySerializeData(text);
    }
    catch (const std::exception& error)
    {
        // It stays dirty: the next save tries again, and the other containers are still written.
        VDEBUG_LOG_ERROR(LogInfo() + ".Save() - Unable to serialize the container '" + couple.ItemID +
                         "': " + Engine::DescribeException(error));
        return;
    }
    // The couple may be a copy from before the map was rebuilt, so its item is used only if its
    // version still matches; otherwise ItemFor looks the item up or creates it. Without a text the
    // item keeps the one it has.
    if (hasText)
    {
        // The item bound to the couple is the one the map gives while that map is current: no lookup then.
        if (couple.ItemSO && couple.ItemMapVersion == _itemMapVersion && IsItemMapCurrent())
            couple.ItemSO->SetData(std::move(text));
        else
            ItemFor(couple.ItemID)->SetData(std::move(text));
    }
    // Reached once the text is in its item, so a failure before this point leaves the container
    // dirty. A container that returned false without throwing is cleared as well.
    container->ClearDirty();
}

void DataContainerStorage::RebuildItemDictionary()
{
    // Callers make sure SaveObject is set. The lock keeps the list still while it is copied into
    // the map, as ItemFor takes the same lock to append.
    std::lock_guard lock(SaveObject->SyncRoot());
    const DataContainerStorageSO::ItemList& items = SaveObject->ItemSOs();
    if (_itemDictionary)
        _itemDictionary->clear();
    else
        _itemDictionary.emplace();
    // Room for at least 8 entries: 3 items reserve 8, 20 items reserve 20.
    _itemDictionary->reserve(std::max<size_t>(8, items.size()));
    // When two items share an identifier, the later one in the list takes the map's entry.
    for (const Engine::Ptr<DataContainerStorageItemSO>& item : items)
        if (item)
            _itemDictionary->insert_or_assign(item->ItemID(), item);
    _dictionaryGeneration = _listGeneration.load(std::memory_order_acquire);
    // Couples bound from an earlier map no longer match this number, so their items are not used
    // unchecked.
    ++_itemMapVersion;
}

bool DataContainerStorage::IsItemMapCurrent() const
{
    // The generation tells whether the map fits the list, while _itemMapVersion tells whether a
    // couple fits the map. A map built at generation 3 stops being current when a background load
    // calls WriteDefaults and the count becomes 4, and is current again after a rebuild.
    return _itemDictionary && _dictionaryGeneration == _listGeneration.load(std::memory_order_acquire);
}

void DataContainerStorage::ForgetItemMap()
{
    _itemDictionary.reset();
    ++_itemMapVersion;
}

Engine::Ptr<DataContainerStorageItemSO> DataContainerStorage::FindItem(const std::string& itemID)
{
    // No map means nothing has been loaded or created since the last reset; null is returned
    // without building one.
    if (!_itemDictionary)
        return nullptr;
    // The list was replaced since the map was built (a background load that found no file).
    if (_dictionaryGeneration != _listGeneration.load(std::memory_order_acquire) && SaveObject)
        RebuildItemDictionary();
    const auto found = _itemDictionary->find(itemID);
    return found != _itemDictionary->end() ? found->second : nullptr;
}

Engine::Ptr<DataContainerStorageItemSO> DataContainerStorage::ItemFor(const std::string& itemID)
{
    if (Engine::Ptr<DataContainerStorageItemSO> item = FindItem(itemID))
        return item;
    if (!_itemDictionary)
    {
        // _dictionaryGeneration keeps its earlier value here: if the list has been replaced since
        // then, the next FindItem sees the difference and rebuilds this map from the list.
        _itemDictionary.emplace();
        ++_itemMapVersion;
    }
    // Held from the search to the append, so no other holder of the lock can add the same
    // identifier in between.
    std::lock_guard lock(SaveObject->SyncRoot());
    DataContainerStorageSO::ItemList& items = SaveObject->ItemSOs();
    // A background load may have added it before the map was rebuilt.
    const auto listed =
        std::find_if(items.begin(), items.end(), [&](const auto& item) { return item && item->ItemID() == itemID; });
    // A new item starts without a text; the caller sets it.
    Engine::Ptr<DataContainerStorageItemSO> item =
        listed != items.end() ? *listed : Engine::MakeObject<DataContainerStorageItemSO>(itemID, std::nullopt);
    if (listed == items.end())
        items.push_back(item);
    _itemDictionary->insert_or_assign(itemID, item);
    // The caller may hold only a copy of the couple, so the listed couples are bound here. Their
    // next save then goes straight to the item without a lookup.
    for (PersistentDataCouple& couple : _persistentDataCouples)
        if (couple.ItemID == itemID)
        {
            couple.ItemSO = item;
            couple.ItemMapVersion = _itemMapVersion;
        }
    return item;
}

void DataContainerStorage::LogDeadContainer(std::string_view operation, const PersistentDataCouple& couple) const
{
    VDEBUG_LOG_ERROR(LogInfo() + std::string(operation) + " - Reference to container '" +
                     (couple.ItemID.empty() ? std::string("N/A") : couple.ItemID) +
                     "' is null (will be removed from list)");
}

} // namespace Vesk::Saving::DataContainers
