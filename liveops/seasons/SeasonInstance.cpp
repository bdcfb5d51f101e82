/*
 * Runs one season from its stored dates: the UTC clock picks a state, modules and listeners are
 * told, and a timer is set to the next date at which the answer changes. Initialize builds the
 * timer and the modules, and each expiry leads back through RefreshCurrentState to
 * SetCurrentState. Modules can widen the dates, so they must be in place before the state is
 * worked out. Their saved data is kept apart from them, keyed by module ID, and entries that
 * cannot be read are held as raw JSON for the next save.
 */
#include "liveops/seasons/SeasonInstance.h"

#include <algorithm>
#include <exception>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "data/saving/AJsonDataStorage.h"
#include "data/serialization/JsonSerializer.h"
#include "data/serialization/JsonDescription.h"
#include "liveops/seasons/SeasonDefinition.h"
#include "liveops/seasons/SeasonTime.h"
#include "platform/diagnostics/Exceptions.h"
#include "progression/timers/TimerHandler.h"
#include "progression/timers/TimerUtils.h"

namespace Vesk::Seasonality
{

using Core::LogHeader;
using Saving::Dirty::DirtyFlag;

SeasonInstance::SeasonInstance(const SeasonPrototype& prototype, Engine::Ptr<SeasonDefinition> definition)
    : _id(prototype.ID()), _definition(std::move(definition)), _startDate(prototype.StartDate()),
      _duration(prototype.Duration())
{
}

SeasonInstance::~SeasonInstance()
{
    if (_timer)
        _timer->Dispose();
}

void SeasonInstance::SetCurrentState(SeasonState state)
{
    if (state == _state)
        return;
    // Stored before anyone is told, so a callback that reads the state sees the new one, and a
    // nested call with the same value returns at once.
    _state = state;
    // Loops by index and holds a copy of each pointer, so a callback may change the list without
    // leaving a dangling iterator or freeing the module in the middle of its call.
    for (size_t index = 0; index < _modules.size(); ++index)
        if (const auto module = _modules[index])
            module->OnSeasonStateChanged(state);
    _stateChanged.Dispatch(SharedAs<SeasonInstance>(), state);
    SetDirty(DirtyFlag::OnEndOfFrame);
}

Engine::DateTime SeasonInstance::EndDate() const { return SeasonTime::AddClamped(StartDate(), Duration()); }

// An identifier "summer" with index 3 gives "SeasonEvent_summer:3", so each cycle has a timer ID
// of its own.
std::string SeasonInstance::TimerID() const { return "SeasonEvent_" + (_id ? _id->ToString() : std::string()); }

// The definition must itself be valid, not merely present.
bool SeasonInstance::IsValid() const { return _id && _id->IsValid() && _definition && _definition->IsValid(); }

bool SeasonInstance::Validate()
{
    if (IsValid())
        return true;
    SetCurrentState(SeasonState::Invalid);
    return false;
}

void SeasonInstance::Initialize()
{
    if (_state == SeasonState::Invalid)
        return;
    const Engine::DateTime now = Timer::TimerUtils::UtcNow();
    // Counted from the season's own end, whatever the windows of its modules: with an end on day
    // 100, day 131 goes straight to Ended, while day 130 sharp still carries on below.
    if (now > SeasonTime::AddClamped(EndDate(), LATE_TIME_INITIALIZATION))
    {
        SetCurrentState(SeasonState::Ended);
        return;
    }
    if (_timer)
        _timer->Dispose();
    _timer = Engine::MakeObject<Timer::TimerHandler>(TimerID());
    _timer->SignalOnTimerStateChange().AddListener(
        Engine::Signal<Timer::TimerState>::Callback::Bind(this, &SeasonInstance::OnTimerStateChanged).ToWeak());
    _timer->Enable();

    _modules.clear();
    // Null entries are dropped here because the sort and the loops after it dereference each
    // module without a check.
    if (_definition)
        for (auto& module : _definition->GetModuleInstances())
            if (module)
                _modules.push_back(std::move(module));
    // Lower priorities come first and equal ones keep the definition's order: 5, 0, 0 becomes 0,
    // 0, 5 with the two zeros as they were. Later loops over the modules follow this order.
    std::stable_sort(_modules.begin(), _modules.end(),
                     [](const auto& a, const auto& b) { return a->InitPriority() < b->InitPriority(); });
    // Parents are set before the state is refreshed, since that can call OnSeasonStateChanged and
    // a module finds its season through its parent.
    const auto self = SharedAs<SeasonInstance>();
    for (const auto& module : _modules)
        module->SetParentSeason(self);

    // Runs after the modules are listed, because timed ones widen the time frame, and before they
    // are initialised, so that their Initialize finds the current state in place.
    RefreshCurrentState();
    _initialized = true;
    // A season found to be over gets no further: its modules receive Terminate without having had
    // Initialize, and must cope with that.
    if (_state == SeasonState::Ended)
    {
        Terminate();
        return;
    }
    for (size_t index = 0; index < _modules.size(); ++index)
        _modules[index]->Initialize();
}

void SeasonInstance::Terminate()
{
    if (_timer)
    {
        _timer->Dispose();
        _timer = nullptr;
    }
    _initialized = false;
    // Whoever wants to follow the season after another Initialize has to add its listener again.
    _stateChanged.RemoveAllListeners();
    for (const auto& module : _modules)
        if (module)
            module->Terminate();
}

// Each state lasts up to, but not including, its boundary. With a season from day 10 to 20 and a
// module window from 8 to 22, day 7 is Upcoming, day 9 Announced, day 15 InProgress, day 21
// Overtime and day 22 Ended. Without a module that widens the frame, Announced and Overtime do not
// occur.
void SeasonInstance::RefreshCurrentState()
{
    // One reading of the clock both picks the state and sets the timer, so the time left to the
    // boundary is above zero.
    const Engine::DateTime now = Timer::TimerUtils::UtcNow();
    Engine::DateTime totalStart;
    Engine::DateTime totalEnd;
    ResolveTotalTimeFrame(totalStart, totalEnd);
    SeasonState state = SeasonState::Ended;
    Engine::DateTime boundary;
    if (now < totalStart)
    {
        state = SeasonState::Upcoming;
        boundary = totalStart;
    }
    else if (now < StartDate())
    {
        state = SeasonState::Announced;
        boundary = StartDate();
    }
    else if (now < EndDate())
    {
        state = SeasonState::InProgress;
        boundary = EndDate();
    }
    else if (now < totalEnd)
    {
        state = SeasonState::Overtime;
        boundary = totalEnd;
    }
    SetCurrentState(state);
    // The timer is tested after the state change, because a module or listener may answer it by
    // terminating the season, which clears the timer.
    if (state != SeasonState::Ended && _timer)
        _timer->StartTimer(boundary - now);
}

bool SeasonInstance::TryRefreshFromPrototype(const SeasonPrototype& prototype)
{
    if (!IsFromPrototype(prototype))
        return false;
    // Only the stored dates change here; the state and a running timer stay as they are until
    // RefreshCurrentState runs.
    _startDate = prototype.StartDate();
    _duration = prototype.Duration();
    SetDirty(DirtyFlag::OnEndOfFrame);
    return true;
}

bool SeasonInstance::TryUpdateDefinition(const Engine::Ptr<SeasonDefinition>& definition)
{
    if (_state != SeasonState::Upcoming)
    {
        VDEBUG_LOG_WARNING("[SeasonInstance] Cannot update definition of season " + (_id ? _id->ToString() : "") +
                           " in state " + ToString(_state) + ". It needs to be in state " +
                           ToString(SeasonState::Upcoming) + ".");
        return false;
    }
    // Pointers are compared, so handing in the same definition again succeeds without marking the
    // node dirty.
    if (_definition != definition)
    {
        _definition = definition;
        SetDirty(DirtyFlag::OnEndOfFrame);
    }
    return true;
}

bool SeasonInstance::IsFromPrototype(const SeasonPrototype& prototype) const
{
    return SeasonIdentifierEqual{}(_id, prototype.ID());
}

Engine::DateTime SeasonInstance::GetAnchorDate(TimeAnchor anchor) const
{
    switch (anchor)
    {
    case TimeAnchor::Start:
        return StartDate();
    case TimeAnchor::End:
        return EndDate();
    }
    throw Engine::ArgumentOutOfRangeException("anchor");
}

void SeasonInstance::ResolveTotalTimeFrame(Engine::DateTime& start, Engine::DateTime& end) const
{
    start = StartDate();
    end = EndDate();
    for (const auto& module : _modules)
    {
        const auto* timed = dynamic_cast<const ITimedSeasonModule*>(module.get());
        if (timed == nullptr)
            continue;
        Engine::DateTime moduleStart;
        Engine::DateTime moduleEnd;
        timed->ResolveTimeFrame(*this, moduleStart, moduleEnd);
        // A module can widen the frame but not shrink it: a season from day 10 to 20 with windows
        // 12 to 15 and 18 to 25 gives 10 to 25.
        start = std::min(start, moduleStart);
        end = std::max(end, moduleEnd);
    }
}

void SeasonInstance::StoreModuleData(const std::string& moduleId, Engine::Ptr<ASeasonModuleSaveData> data)
{
    // The old node leaves the save tree before its map entry is overwritten, as that may drop the
    // last reference to it.
    if (const auto found = _moduleSaveData.find(moduleId); found != _moduleSaveData.end() && found->second)
        UnregisterNode(found->second.get());
    RegisterNode(data.get());
    _moduleSaveData[moduleId] = std::move(data);
    // Unread JSON under this ID is given up here; from now on the new data is what gets saved.
    _unreadModuleData.erase(moduleId);
    SetDirty(DirtyFlag::OnEndOfFrame);
}

void SeasonInstance::WarnReplacedModuleData(const std::string& moduleId, const ASeasonModuleSaveData& existing,
                                            const std::string& expected)
{
    VDEBUG_LOG_WARNING(LogHeader::For<SeasonInstance>() + "Saved data of module '" + moduleId + "' is a " +
                       Engine::TypeName(typeid(existing)) + ", not a " + expected + " - replaced by new data");
}

Engine::Json SeasonInstance::ModuleDataJson() const
{
    Engine::Json json = Engine::Json::object();
    // Unread entries go in first, so typed data under the same ID would replace them.
    for (const auto& [moduleId, unread] : _unreadModuleData)
        json[moduleId] = unread;
    if (_moduleSaveData.empty())
        return json;
    const auto serializer = Saving::AJsonDataStorage::GlobalJsonSerializer();
    // Written against the base, so every entry names its class.
    Serialization::JsonCallOptions options;
    options.DeclaredType = typeid(ASeasonModuleSaveData);
    for (const auto& [moduleId, data] : _moduleSaveData)
        json[moduleId] = serializer->ToJson(data, options);
    return json;
}

void SeasonInstance::SetModuleDataJson(const Engine::Json& json)
{
    // Everything held so far is let go before the input is looked at, so a null or malformed value
    // leaves the season without module data.
    for (const auto& [moduleId, data] : _moduleSaveData)
        if (data)
            UnregisterNode(data.get());
    _moduleSaveData.clear();
    _unreadModuleData.clear();
    if (json.is_null())
        return;
    if (!json.is_object())
    {
        VDEBUG_LOG_ERROR(LogHeader::For<SeasonInstance>() + "Saved module data of season " +
                         (_id ? _id->ToString() : std::string()) + " is not an object - ignored");
        return;
    }
    const auto serializer = Saving::AJsonDataStorage::GlobalJsonSerializer();
    for (auto entry = json.begin(); entry != json.end(); ++entry)
    {
        try
        {
            if (auto data = serializer->FromJson<Engine::Ptr<ASeasonModuleSaveData>>(entry.value()))
            {
                _moduleSaveData[entry.key()] = std::move(data);
                continue;
            }
        }
        catch (const std::exception& exception)
        {
            VDEBUG_LOG_ERROR(LogHeader::For<SeasonInstance>() + "Saved data of module '" + entry.key() +
                             "' of season " + (_id ? _id->ToString() : std::string()) + " cannot be read (" +
                             Engine::DescribeException(exception) + ") - kept as it was");
        }
        // Reached after an exception or when the reader gave a null pointer. A JSON null is
        // dropped; anything else is kept raw, for ModuleDataJson to write back.
        if (!entry.value().is_null())
            _unreadModuleData[entry.key()] = entry.value();
    }
}

// Data read by SetModuleDataJson is put in the map without being registered; it joins the save
// tree here, together with its season.
void SeasonInstance::OnRegistered()
{
    for (const auto& [moduleId, data] : _moduleSaveData)
        if (data)
            RegisterNode(data.get());
}

void SeasonInstance::OnUnregistered()
{
    for (const auto& [moduleId, data] : _moduleSaveData)
        if (data)
            UnregisterNode(data.get());
}

void SeasonInstance::OnTimerStateChanged(Timer::TimerState state)
{
    // The refresh also starts the timer for the next boundary, so the chain goes on until the
    // season has ended.
    if (state == Timer::TimerState::Expired)
        RefreshCurrentState();
}

// The modules, the timer and the initialised flag are not saved, so a loaded season needs
// Initialize before it runs.
void SeasonInstance::DescribeJson(Serialization::JsonDescription<SeasonInstance>& json)
{
    json.Base<APersistentSaveNode>();
    json.Member("id", &SeasonInstance::_id);
    json.Member("def", &SeasonInstance::_definition);
    json.Member("state", &SeasonInstance::_state);
    json.Member("start", &SeasonInstance::_startDate);
    json.Member("dur", &SeasonInstance::_duration);
    // Goes through functions instead of a member because the saved object merges two maps, the
    // typed data and the unread JSON.
    json.Property(
        "modData", [](const SeasonInstance& season) { return season.ModuleDataJson(); },
        [](SeasonInstance& season, const Engine::Json& data) { season.SetModuleDataJson(data); });
}

} // namespace Vesk::Seasonality
