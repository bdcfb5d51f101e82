#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/saving/dirty/DirtyFlag.h"
#include "data/saving/savetree/APersistentSaveNode.h"
#include "data/serialization/JsonDescriptionFwd.h"
#include "data/time/UDateTime.h"
#include "data/time/UTimeSpan.h"
#include "platform/json/Json.h"
#include "liveops/seasons/ASeasonModule.h"
#include "liveops/seasons/SeasonIdentifier.h"
#include "liveops/seasons/SeasonModuleID.h"
#include "liveops/seasons/SeasonPrototype.h"
#include "liveops/seasons/SeasonState.h"
#include "platform/signals/Signal.h"
#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"
#include "progression/timers/TimerState.h"

namespace Vesk::Timer
{
class TimerHandler;
}

namespace Vesk::Seasonality
{

class SeasonDefinition;

/// Which date of its season a module's window is anchored to.
enum class TimeAnchor : int32_t
{
    Start = 0,
    End = 1,
};

/// One season the player has met, a node of the season save tree: its identifier, definition, start, duration,
/// state and the saved data of its modules. Initialised, it runs its state machine on the UTC clock with one named
/// timer and hosts copies of its definition's modules.
class SeasonInstance : public Saving::SaveTree::APersistentSaveNode
{
public:
    using ModuleData = std::map<std::string, Engine::Ptr<ASeasonModuleSaveData>>;

    /// An initialisation later than this after the end ends the season at once, without modules.
    static constexpr Engine::TimeSpan LATE_TIME_INITIALIZATION{30 * Engine::TimeSpans::TICKS_PER_DAY};

    SeasonInstance() = default;
    /// Identifier, start and duration of the prototype; state Undefined.
    SeasonInstance(const SeasonPrototype& prototype, Engine::Ptr<SeasonDefinition> definition);
    ~SeasonInstance() override;

    const Engine::Ptr<SeasonIdentifier>& ID() const { return _id; }
    const Engine::Ptr<SeasonDefinition>& Definition() const { return _definition; }
    SeasonState CurrentState() const { return _state; }
    /// Stores a new value, tells every module, dispatches StateChanged and marks the node dirty; the same value does
    /// nothing.
    void SetCurrentState(SeasonState state);
    Engine::DateTime StartDate() const { return _startDate.Value(); }
    Engine::TimeSpan Duration() const { return _duration.Value(); }
    Engine::DateTime EndDate() const;
    /// "SeasonEvent_" + the identifier's text.
    std::string TimerID() const;
    /// An identifier that is valid and a definition.
    bool IsValid() const;
    bool Initialized() const { return _initialized; }
    const std::vector<Engine::Ptr<ASeasonModule>>& Modules() const { return _modules; }
    const ModuleData& ModuleSaveData() const { return _moduleSaveData; }
    const std::shared_ptr<Timer::TimerHandler>& TimerListener() const { return _timer; }

    /// Dispatched after every change of CurrentState.
    Engine::Signal<Engine::Ptr<SeasonInstance>, SeasonState>& StateChanged() { return _stateChanged; }

    /// True when IsValid; otherwise the state becomes Invalid.
    bool Validate();
    /// Evaluates the state, makes the modules and initialises them (nothing when Invalid; Ended without modules
    /// when initialised over 30 days after the end).
    void Initialize();
    /// Disposes the timer, drops the listeners of StateChanged and terminates the modules (which are kept).
    void Terminate();
    /// Sets the state for the current UTC time and starts the timer to the next boundary.
    void RefreshCurrentState();

    /// Takes start and duration of a prototype of this identifier; false for another one.
    bool TryRefreshFromPrototype(const SeasonPrototype& prototype);
    /// Replaces the definition while Upcoming; otherwise logs a warning and keeps it.
    bool TryUpdateDefinition(const Engine::Ptr<SeasonDefinition>& definition);
    bool IsFromPrototype(const SeasonPrototype& prototype) const;
    /// StartDate or EndDate; ArgumentOutOfRangeException ("anchor") for another value.
    Engine::DateTime GetAnchorDate(TimeAnchor anchor) const;
    /// The season's dates widened by the windows of its timed modules.
    void ResolveTotalTimeFrame(Engine::DateTime& start, Engine::DateTime& end) const;

    /// The saved data of a module (by its identifier's save ID) as a T, made when missing; data of another class
    /// there is replaced, with a warning naming both classes.
    template <class T> Engine::Ptr<T> GetOrCreateModuleData(const std::string& moduleId);

    template <class T>
    bool TryGetModule(Engine::Ptr<T>& module, const std::function<bool(const Engine::Ptr<T>&)>& filter = nullptr) const
    {
        for (const auto& candidate : _modules)
            if (auto typed = std::dynamic_pointer_cast<T>(candidate); typed && (!filter || filter(typed)))
            {
                module = std::move(typed);
                return true;
            }
        module = nullptr;
        return false;
    }
    /// The first T that is a unique module of that identifier (defined with UniqueSeasonModule).
    template <class T> bool TryGetModule(const SeasonModuleID* id, Engine::Ptr<T>& module) const;
    template <class T> bool HasModule(const std::function<bool(const Engine::Ptr<T>&)>& filter = nullptr) const
    {
        Engine::Ptr<T> found;
        return TryGetModule<T>(found, filter);
    }

    void OnRegistered() override;
    void OnUnregistered() override;

    static void DescribeJson(Serialization::JsonDescription<SeasonInstance>& json);

private:
    void OnTimerStateChanged(Timer::TimerState state);
    // The saved "modData": every entry written by the save serializer, with its class; entries that could not be
    // read are written back as they were.
    Engine::Json ModuleDataJson() const;
    // Reads each entry on its own: one whose class does not resolve to module data through the type registry is
    // logged and kept aside unread, so the rest of the season still loads.
    void SetModuleDataJson(const Engine::Json& json);
    void StoreModuleData(const std::string& moduleId, Engine::Ptr<ASeasonModuleSaveData> data);
    // Warns that the entry under moduleId, of another class, gives way to new data of `expected`.
    static void WarnReplacedModuleData(const std::string& moduleId, const ASeasonModuleSaveData& existing,
                                       const std::string& expected);

    Engine::Ptr<SeasonIdentifier> _id;
    Engine::Ptr<SeasonDefinition> _definition;
    SeasonState _state = SeasonState::Undefined;
    DataStructures::UDateTime _startDate;
    DataStructures::UTimeSpan _duration;
    ModuleData _moduleSaveData;
    std::map<std::string, Engine::Json> _unreadModuleData;
    bool _initialized = false;
    Engine::Signal<Engine::Ptr<SeasonInstance>, SeasonState> _stateChanged;
    std::shared_ptr<Timer::TimerHandler> _timer;
    std::vector<Engine::Ptr<ASeasonModule>> _modules;
};

template <class T> Engine::Ptr<T> SeasonInstance::GetOrCreateModuleData(const std::string& moduleId)
{
    static_assert(std::is_base_of_v<ASeasonModuleSaveData, T>, "module data derives from ASeasonModuleSaveData");
    if (const auto found = _moduleSaveData.find(moduleId); found != _moduleSaveData.end() && found->second)
    {
        if (auto typed = std::dynamic_pointer_cast<T>(found->second))
            return typed;
        WarnReplacedModuleData(moduleId, *found->second, Engine::TypeName<T>());
    }
    auto created = Engine::MakeObject<T>();
    StoreModuleData(moduleId, created);
    return created;
}

template <class T> bool ASeasonModule::HasModule(const std::function<bool(const Engine::Ptr<T>&)>& filter) const
{
    const auto season = ParentSeason();
    return season && season->HasModule<T>(filter);
}

template <class T>
bool ASeasonModule::TryGetModule(Engine::Ptr<T>& module, const std::function<bool(const Engine::Ptr<T>&)>& filter) const
{
    const auto season = ParentSeason();
    if (!season)
    {
        module = nullptr;
        return false;
    }
    return season->TryGetModule<T>(module, filter);
}

template <class T> bool ASeasonModule::TryGetModule(const SeasonModuleID* id, Engine::Ptr<T>& module) const
{
    const auto season = ParentSeason();
    if (!season)
    {
        module = nullptr;
        return false;
    }
    return season->TryGetModule<T>(id, module);
}

} // namespace Vesk::Seasonality

template <> struct Engine::EnumRange<Vesk::Seasonality::TimeAnchor>
{
    static constexpr auto First = Vesk::Seasonality::TimeAnchor::Start, Last = Vesk::Seasonality::TimeAnchor::End;
};
