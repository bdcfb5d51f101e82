/*
 * Schedules the writes of dirty storages. A joined storage reports each change of its saving time,
 * and the manager files it under a one-second stamp or in the end-of-frame list; the update,
 * end-of-frame, pause and quit callbacks then call SaveEventHandle. A write that clears the
 * urgency comes back as a change to None, which takes the storage off its schedule. The lists hold
 * bare pointers, so a storage must leave before it is destroyed, and loops that write check
 * registration before they use a pointer again.
 */
#include "data/saving/dirty/SavingManager.h"

#include <algorithm>
#include <exception>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "platform/runtime/Time.h"

namespace Vesk::Saving::Dirty
{
namespace
{

using Core::GlobalManager::AGame;

Engine::Ptr<SavingManager>& InstanceSlot()
{
    static Engine::Ptr<SavingManager> instance;
    return instance;
}

// One storage's failure is logged and does not keep the others from being written or disposed.
template <class F> void Guarded(F&& action)
{
    // Used for pause and quit, where the remaining storages must still get their turn. Only
    // std::exception is caught; anything else thrown reaches the caller.
    try
    {
        action();
    }
    catch (const std::exception& error)
    {
        VDEBUG_LOG_EXCEPTION(error);
    }
}

} // namespace

SavingManager::SavingManager()
{
    // Nothing is due yet: the root calls the end of frame only once a storage asks for it.
    SetEndOfFrameCallbackEnabled(false);
}

SavingManager::~SavingManager() = default;

Engine::Ptr<SavingManager> SavingManager::Instance()
{
    Engine::Ptr<SavingManager>& instance = InstanceSlot();
    if (!instance)
    {
        instance = Engine::MakeObject<SavingManager>();
        // A manager made before the game root registers itself when the root boots.
        AGame::GameBootingStarted().AddListener(
            Engine::Signal<>::Callback::BindWeak(instance, &SavingManager::TryRegister));
    }
    // Asked on every call, because the game root may have appeared since the last one.
    instance->TryRegister();
    return instance;
}

void SavingManager::AddDataStorage(IDataStorageDirty* storage) { Instance()->AddDataStorageInternal(storage); }

void SavingManager::RemoveDataStorage(IDataStorageDirty* storage)
{
    // Reads the slot instead of calling Instance(), so a storage disposed after ClearInstance does
    // not create a new manager.
    if (const Engine::Ptr<SavingManager>& instance = InstanceSlot())
        instance->RemoveDataStorageInternal(storage);
}

void SavingManager::ForgetDataStorage(IDataStorageDirty* storage)
{
    const Engine::Ptr<SavingManager>& instance = InstanceSlot();
    // A storage this manager does not list, such as one that joined an earlier manager, leaves
    // without a removal event.
    if (!instance || !instance->IsRegistered(storage))
        return;
    instance->RemoveDataStorageInternal(storage);
}

void SavingManager::ClearInstance()
{
    // The slot is emptied before the manager is detached; the local pointer keeps it alive until
    // its listeners are gone.
    Engine::Ptr<SavingManager> instance = std::move(InstanceSlot());
    InstanceSlot().reset();
    if (!instance)
        return;
    AGame::GameBootingStarted().RemoveListener(
        Engine::Signal<>::Callback::BindWeak(instance, &SavingManager::TryRegister));
    if (AGame::IsServiceRegisteredWith<SavingManager>(instance))
        AGame::UnregisterService<SavingManager>(instance);
    for (IDataStorageDirty* storage : instance->_dataStorages)
        storage->RemoveOnSavingTimeChangeEvent(instance->SavingTimeListener());
}

void SavingManager::AddDataStorageInternal(IDataStorageDirty* storage)
{
    // Duplicates are not looked for: a storage added twice would keep one entry after its removal.
    // JsonDataStorageDirty joins a given manager once.
    _dataStorages.push_back(storage);
    storage->AddOnSavingTimeChangeEvent(SavingTimeListener());
    _onDataStorageAdded.Dispatch(storage);
}

void SavingManager::RemoveDataStorageInternal(IDataStorageDirty* storage)
{
    const auto found = std::find(_dataStorages.begin(), _dataStorages.end(), storage);
    if (found != _dataStorages.end())
    {
        _dataStorages.erase(found);
        storage->RemoveOnSavingTimeChangeEvent(SavingTimeListener());
        // A storage that has left is written no more.
        RemoveStamp(storage);
        RemoveFromEndOfFrame(storage);
    }
    // Sent even when the storage was not in the list.
    _onDataStorageRemoved.Dispatch(storage);
}

// Builds a new listener on each call; adding and removing both go through here, so the two match.
IDataStorageDirty::SavingTimeListener SavingManager::SavingTimeListener()
{
    return IDataStorageDirty::SavingTimeListener::BindWeak(SharedAs<SavingManager>(),
                                                           &SavingManager::OnSavingTimeChange);
}

// Can be called any number of times: it does nothing without a game root or when this manager is
// already the registered service.
void SavingManager::TryRegister()
{
    if (!AGame::HasInstance())
        return;
    const Engine::Ptr<SavingManager> self = SharedAs<SavingManager>();
    if (!AGame::IsServiceRegisteredWith<SavingManager>(self))
        AGame::RegisterService<SavingManager>(self);
}

bool SavingManager::IsRegistered(const IDataStorageDirty* storage) const
{
    return std::find(_dataStorages.begin(), _dataStorages.end(), storage) != _dataStorages.end();
}

void SavingManager::RemoveStamp(const IDataStorageDirty* storage)
{
    const auto found =
        std::find_if(_oneSecondTimers.begin(), _oneSecondTimers.end(),
                     [storage](const OneSecondTimerStamp& stamp) { return stamp.DataStorage == storage; });
    if (found != _oneSecondTimers.end())
        _oneSecondTimers.erase(found);
}

void SavingManager::RemoveFromEndOfFrame(const IDataStorageDirty* storage)
{
    const auto found = std::find(_endOfFrameDataStorages.begin(), _endOfFrameDataStorages.end(), storage);
    if (found != _endOfFrameDataStorages.end())
        _endOfFrameDataStorages.erase(found);
}

// Files the storage by its new saving time. ApplicationPaused needs no list of its own, since
// WritePendingStorages goes through all storages, and a flag of Immediate never gets here as a
// saving time because JsonDataStorageDirty saves at once.
void SavingManager::OnSavingTimeChange(IDataStorageDirty* storage, SavingTime previous)
{
    // Whatever got scheduled must run: the root may have come after this manager.
    TryRegister();
    const SavingTime current = storage->CurrentSavingTime();
    if (previous == SavingTime::OneSecond && (current == SavingTime::None || current > SavingTime::OneSecond))
        RemoveStamp(storage);
    if (previous == SavingTime::EndOfFrame && current == SavingTime::None)
        RemoveFromEndOfFrame(storage);
    if (current == SavingTime::EndOfFrame)
    {
        _endOfFrameDataStorages.push_back(storage);
        // The callback is off while nothing waits, so each new entry has to switch it on.
        SetEndOfFrameCallbackEnabled(true);
    }
    else if (current == SavingTime::OneSecond)
        _oneSecondTimers.push_back(
            OneSecondTimerStamp{static_cast<float>(Engine::Time::realtimeSinceStartupAsDouble() + 1.0), storage});
}

void SavingManager::OnUpdate()
{
    const float now = Engine::Time::realtimeSinceStartup();
    // Due storages are collected before any is written, because a write can change
    // _oneSecondTimers through OnSavingTimeChange and invalidate the iterators. The comparison is
    // strict: marked at 10.0 s, the stamp is 11.0, so an update at exactly 11.0 skips it and one
    // at 11.02 writes it.
    std::vector<IDataStorageDirty*> due;
    for (auto stamp = _oneSecondTimers.rbegin(); stamp != _oneSecondTimers.rend(); ++stamp)
        if (stamp->TimeStamp < now)
            due.push_back(stamp->DataStorage);
    // Keeps the first failure and rethrows it after the loop, so one failing storage does not hold
    // up the others.
    std::exception_ptr firstError;
    for (IDataStorageDirty* storage : due)
    {
        // An earlier write may have removed it (disposal from a handler of its OnSaved).
        if (!IsRegistered(storage))
            continue;
        try
        {
            storage->SaveEventHandle(SavingTime::OneSecond);
        }
        catch (...)
        {
            // It stays dirty; its stamp moves on a second, so a failing write is not retried every frame.
            for (OneSecondTimerStamp& stamp : _oneSecondTimers)
                if (stamp.DataStorage == storage)
                    stamp.TimeStamp = now + 1.0f;
            if (!firstError)
                firstError = std::current_exception();
        }
    }
    if (firstError)
        std::rethrow_exception(firstError);
}

void SavingManager::OnEndOfFrame()
{
    // Storages marked by these writes (their OnSaved handlers) wait for the next end of frame.
    std::vector<IDataStorageDirty*> pending = std::move(_endOfFrameDataStorages);
    _endOfFrameDataStorages.clear();
    std::exception_ptr firstError;
    for (auto storage = pending.rbegin(); storage != pending.rend(); ++storage)
    {
        // Compares the pointer without following it, as an earlier write in this loop may have had
        // the storage removed and destroyed.
        if (!IsRegistered(*storage))
            continue;
        try
        {
            (*storage)->SaveEventHandle(SavingTime::EndOfFrame);
        }
        catch (...)
        {
            // It stays dirty: written at the next pause or quit.
            if (!firstError)
                firstError = std::current_exception();
        }
    }
    // Stays enabled when a write has queued a storage again, or that storage would miss the next
    // end of frame.
    if (_endOfFrameDataStorages.empty())
        SetEndOfFrameCallbackEnabled(false);
    if (firstError)
        std::rethrow_exception(firstError);
}

void SavingManager::WritePendingStorages()
{
    // Works on a copy, since handlers run by a write may add or remove storages. Registration is
    // tested first, before the pointer is followed.
    const std::vector<IDataStorageDirty*> storages = _dataStorages;
    for (IDataStorageDirty* storage : storages)
        if (IsRegistered(storage) && storage->CurrentSavingTime() != SavingTime::None)
            Guarded([storage] { storage->SaveEventHandle(SavingTime::ApplicationPaused); });
}

void SavingManager::OnApplicationPause(bool paused)
{
    if (!paused)
        return;
    WritePendingStorages();
    // Stamps of storages whose write failed stay, so the write is tried again a second later.
    std::erase_if(_oneSecondTimers, [](const OneSecondTimerStamp& stamp) {
        return stamp.DataStorage->CurrentSavingTime() != SavingTime::OneSecond;
    });
}

void SavingManager::OnApplicationQuit()
{
    WritePendingStorages();
    _oneSecondTimers.clear();
    // Goes backwards by index and checks the size again, because a disposal may remove further
    // storages. With three storages, if disposing index 2 also drops another, one is left: index 1
    // is skipped and index 0 comes next.
    for (size_t index = _dataStorages.size(); index-- > 0;)
    {
        if (index >= _dataStorages.size())
            continue;
        IDataStorageDirty* storage = _dataStorages[index];
        // Removed before its disposal, so the manager keeps no pointer to it even if the disposal
        // throws.
        RemoveDataStorageInternal(storage);
        Guarded([storage] { storage->OnApplicationQuit(); });
    }
}

} // namespace Vesk::Saving::Dirty
