#pragma once

#include <string>
#include <vector>

#include "core/globalmanager/IUpdateHandler.h"
#include "core/loader/ALoadableServiceManager.h"
#include "data/encryption/SaveSettings.h"
#include "data/saving/dirty/JsonDataStorageDirty.h"
#include "platform/assets/ScriptableObject.h"
#include "progression/timers/ITimerManager.h"
#include "progression/timers/TimerSaveData.h"

namespace Vesk::Timer
{

/// The timer service (registered as ITimerManager). Its timers live in an encrypted, cloud-synchronised JSON storage
/// "<save identifier>.dat", written at once after every change. Every configured number of frames it moves the
/// running timers that have ended on the local clock to the expired ones; a timer that ended while the game was
/// closed is found expired when the service loads, once, however many of its periods went by.
class TimerManager : public Vesk::Loader::ALoadableServiceManager<ITimerManager>,
                     public ITimerManager,
                     public Core::GlobalManager::IUpdateHandler,
                     public Engine::IAssetFieldReader
{
public:
    /// The storage type of the timers.
    using Storage = Saving::Dirty::JsonDataStorageDirty<TimerSaveData>;

    /// The save identifier used when none (or an unusable one) is set.
    static constexpr const char* DEFAULT_SAVE_IDENTIFIER = "TimerManager";
    /// Frames between two checks when none is set.
    static constexpr int DEFAULT_CHECK_FRAME_INTERVAL = 10;

    void CreateTimer(const std::string& timerID, Engine::TimeSpan duration, const std::string& param = {}) override;
    bool ExpireActiveTimer(const std::string& timerID, bool unpause, bool expireImmediately) override;
    bool RemoveActiveTimer(const std::string& timerID) override;
    bool PauseTimer(const std::string& timerID) override;
    bool UnpauseTimer(const std::string& timerID) override;
    bool IsTimerDefined(const std::string& timerID) const override;
    bool IsTimerRunning(const std::string& timerID) override;
    bool GetRemainingTimeSpan(const std::string& timerID, Engine::TimeSpan& remaining) const override;
    TimerState GetTimerState(const std::string& timerID) const override;
    void RefreshTimers() override;
    Engine::Signal<std::string, TimerState>& TimerStateChangedSignal() override { return _timerStateChanged; }
    Engine::Signal<>& TimersRefreshedSignal() override { return _timersRefreshed; }

    /// Counts frames and checks the timers every CheckFrameInterval frames.
    void OnUpdate() override;

    /// The storage's save identifier (authored as "_SaveIdentifier").
    const std::string& SaveIdentifier() const { return m_SaveIdentifier; }
    /// Sets it; read when the service loads.
    void SetSaveIdentifier(std::string identifier) { m_SaveIdentifier = std::move(identifier); }
    /// Sets the storage's password (authored as "_Password"; never logged); read when the service loads.
    void SetPassword(std::string password) { m_Password = std::move(password); }
    /// Frames between two checks (authored as "_CheckFrameInterval").
    int CheckFrameInterval() const { return m_CheckFrameInterval; }
    /// Sets it; a value below 1 logs an error and keeps the current one.
    void SetCheckFrameInterval(int frames);

    /// The storage (null before the service has loaded).
    const Engine::Ptr<Storage>& TimerStorage() const { return _storage; }

    /// Reads "_SaveIdentifier", "_Password" and "_CheckFrameInterval".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Opens the storage, drops saved entries that cannot be used and expires the timers that ended meanwhile.
    Engine::Task<> LoadRoutine(Vesk::Loader::LoadProgressCallback progress) override;
    /// Disposes the storage, then the base's teardown.
    void OnDestroy() override;

    /// Authored as "_SaveIdentifier".
    std::string m_SaveIdentifier = DEFAULT_SAVE_IDENTIFIER;
    /// Authored as "_Password".
    std::string m_Password{Saving::SaveSettings::TIMER_MANAGER_PASSWORD};
    /// Authored as "_CheckFrameInterval".
    int m_CheckFrameInterval = DEFAULT_CHECK_FRAME_INTERVAL;

private:
    enum class Place
    {
        None,
        Running,
        Paused,
        Expired,
    };

    void OpenStorage();
    void DropUnusableRecords();
    // The list holding the ID and the record's index in it.
    Place Find(const std::string& timerID, size_t& index) const;
    std::vector<TimerRecord>& ListOf(Place place) const;
    TimerRecord Take(Place place, size_t index);
    // Pauses (from Running) or unpauses (from Paused) a timer, changing its record on the way.
    bool Move(const std::string& timerID, Place from, void (*change)(TimerRecord&, Engine::DateTime));
    bool Ready(const char* operation) const;
    void Save();
    void Announce(const std::string& timerID, TimerState state);
    std::string Header() const;

    Engine::Ptr<Storage> _storage;
    Engine::Signal<std::string, TimerState> _timerStateChanged;
    Engine::Signal<> _timersRefreshed;
    int _framesSinceCheck = 0;
};

} // namespace Vesk::Timer
