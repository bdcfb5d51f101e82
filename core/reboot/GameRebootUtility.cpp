/*
 * Restarts the game inside the running process: a temporary scene with a black camera is set up,
 * the reboot entries run in order, and scene 0 is loaded. Requests meet in RebootAsync, which uses
 * the shared _isRebooting flag to turn away a second reboot while one runs. The entries come from
 * two sources, the reboot registry and the attribute marks in the type registry;
 * CollectRebootEntries merges them, with EntryOf turning a mark into an entry. The core marks must
 * be registered before a reboot collects its entries, or they are not part of it.
 */
#include "core/reboot/GameRebootUtility.h"

#include <algorithm>
#include <any>
#include <exception>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "core/reboot/ClearOnRebootAttribute.h"
#include "core/reboot/ExecuteOnRebootAttribute.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/math/Color.h"
#include "platform/object/TypeName.h"
#include "platform/render/Camera.h"
#include "platform/scene/AsyncOperation.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/tween/TweenManager.h"

namespace Vesk::Core::GlobalManager::Reboot
{

bool GameRebootUtility::_isRebooting = false;

namespace
{

// Marks the reboot as running for as long as its coroutine frame lives, so every way out clears it.
class RunningRebootScope
{
public:
    explicit RunningRebootScope(bool& flag) : _flag(flag) { _flag = true; }
    ~RunningRebootScope() { _flag = false; }
    // A copy would clear the flag when it was destroyed, while the reboot still runs.
    RunningRebootScope(const RunningRebootScope&) = delete;
    RunningRebootScope& operator=(const RunningRebootScope&) = delete;

private:
    bool& _flag;
};

void LogRebootError(const Engine::RebootEntry&, std::exception_ptr error) { VDEBUG_LOG_EXCEPTION(error); }

} // namespace

void GameRebootUtility::Reboot() { RebootAsync().Forget(); }

Engine::Task<void> GameRebootUtility::RebootAsync()
{
    return RebootAsync(Engine::TypeRegistry::Global(), Engine::RebootRegistry::Global());
}

Engine::Task<void> GameRebootUtility::RebootAsync(const Engine::TypeRegistry& types,
                                                  const Engine::RebootRegistry& reboots)
{
    if (_isRebooting)
    {
        // A second reboot would tear down the scenes the first one is building.
        VDEBUG_LOG_WARNING(Core::LogHeader::For<GameRebootUtility>() +
                           "Reboot requested while a reboot is already running - ignored");
        // Already complete, so a caller awaiting the ignored request goes on at once and does not
        // wait for the running reboot.
        return Engine::Task<void>::CompletedTask();
    }
    return RunReboot(&types, &reboots);
}

// The registries are kept as pointers across the awaits, so they must outlive the whole reboot.
Engine::Task<void> GameRebootUtility::RunReboot(const Engine::TypeRegistry* types,
                                                const Engine::RebootRegistry* reboots)
{
    // Set before the first await, so a request made during the wait for the next frame is already
    // refused. The throw below clears it too.
    RunningRebootScope running(_isRebooting);
    co_await Engine::Tasks::NextFrame();

    Engine::Scene temporary = Engine::SceneManager::CreateScene("TMP");
    Engine::SceneManager::SetActiveScene(temporary);
    // Nothing of the old scenes shows while they are torn down.
    Engine::Ptr<Engine::Camera> camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    camera->SetDepth(100.0f);
    co_await Engine::Tasks::NextFrame();

    co_await InvokeRebootAttributes(*types, *reboots);

    Engine::Ptr<Engine::AsyncOperation> load = Engine::SceneManager::LoadSceneAsync(0, Engine::LoadSceneMode::Single);
    if (!load)
        throw Engine::InvalidOperationException("[GameRebootUtility] The first scene of the build cannot be loaded.");
    co_await load;
}

Engine::Task<void> GameRebootUtility::InvokeRebootAttributes()
{
    return InvokeRebootAttributes(Engine::TypeRegistry::Global(), Engine::RebootRegistry::Global());
}

Engine::Task<void> GameRebootUtility::InvokeRebootAttributes(const Engine::TypeRegistry& types,
                                                             const Engine::RebootRegistry& reboots)
{
    return Engine::RunRebootEntries(CollectRebootEntries(types, reboots), &LogRebootError);
}

std::vector<Engine::RebootEntry> GameRebootUtility::CollectRebootEntries(const Engine::TypeRegistry& types,
                                                                         const Engine::RebootRegistry& reboots)
{
    std::vector<Engine::RebootEntry> entries = reboots.Entries();
    for (const auto& [member, attribute] : GetMembersWithAttribute<ARebootAttribute>(types))
        entries.push_back(EntryOf(types, *member, *attribute));
    // Lower orders go first, and the stable sort keeps ties as they were added. With registry
    // entries A (0) and B (-1200) and a mark C (0), the result is B, A, C.
    std::stable_sort(
        entries.begin(), entries.end(),
        [](const Engine::RebootEntry& left, const Engine::RebootEntry& right) { return left.Order < right.Order; });
    return entries;
}

Engine::RebootEntry GameRebootUtility::EntryOf(const Engine::TypeRegistry& types, const Engine::MemberInfo& member,
                                               const ARebootAttribute& attribute)
{
    Engine::RebootEntry entry;
    entry.Order = attribute.Order();
    entry.Owner = member.DeclaringType;
    const Engine::TypeInfo* owner = types.Find(member.DeclaringType);
    entry.OwnerName = owner ? owner->Name : Engine::TypeName(member.DeclaringType);
    entry.MemberName = member.Name;
    entry.Kind = Engine::RebootKind::Execute;
    // The fallback: a mark of another class, an execute mark on something that is not an invocable
    // method, or a clear mark on a member without a reset keeps this empty action, so the entry
    // does nothing when run.
    entry.Action = [] {};

    if (dynamic_cast<const ClearOnRebootAttribute*>(&attribute) != nullptr)
    {
        entry.Kind = Engine::RebootKind::Clear;
        // A field, or a property through its setter, resets to its type's default.
        if (member.ResetToDefault)
            entry.Action = [reset = member.ResetToDefault] { reset(nullptr); };
    }
    else if (dynamic_cast<const ExecuteOnRebootAttribute*>(&attribute) != nullptr &&
             member.Kind == Engine::MemberKind::Method && member.Invoke)
    {
        entry.Kind = Engine::RebootKind::ExecuteAwaited;
        entry.Action = nullptr;
        // The function is copied into the lambda, so the entry does not need the MemberInfo later.
        entry.AwaitableAction = [invoke = member.Invoke]() -> Engine::Task<void> {
            std::any result = invoke(nullptr);
            // The pointer form of any_cast gives null for another type in place of throwing, so a
            // method that returns no such task counts as done at once.
            if (const auto* task = std::any_cast<Engine::Task<void>>(&result))
                return *task;
            return Engine::Task<void>::CompletedTask();
        };
    }
    return entry;
}

// A dynamic_cast of null yields null, so a null attribute gives "Unknown", like a mark of another
// class.
std::string GameRebootUtility::GetAttributeActionName(const ARebootAttribute* attribute)
{
    if (dynamic_cast<const ClearOnRebootAttribute*>(attribute) != nullptr)
        return "Clear";
    if (dynamic_cast<const ExecuteOnRebootAttribute*>(attribute) != nullptr)
        return "Execute";
    return "Unknown";
}

void GameRebootUtility::RequestAfterFrames(int frames)
{
    // Checked here and not in the coroutine, so the caller gets the exception directly; the task
    // below is not awaited. Zero is allowed.
    if (frames < 0)
        throw Engine::ArgumentOutOfRangeException("The frame count cannot be negative.", "frames");
    RebootAfterFrames(frames).Forget();
}

Engine::Task<void> GameRebootUtility::RebootAfterFrames(int frames)
{
    co_await Engine::Tasks::DelayFrame(frames);
    // The check for a running reboot happens now, after the delay, so this request is ignored if
    // another reboot is under way at this point, not at the time of the request.
    co_await RebootAsync();
}

void GameRebootUtility::RegisterCoreRebootMarks(Engine::RebootRegistry& reboots)
{
    // Owned by the UI tweens; moves to their module's registration once it exists.
    reboots.ExecuteOnReboot(-1200, "TweenUtility", "OnGameReboot", [] { Engine::TweenManager::KillAll(); });
    reboots.ExecuteOnReboot<AGame>(static_cast<int>(RebootPhase::GameInstanceDestroy), "DestroyInstance",
                                   &AGame::DestroyInstance);
    reboots.ClearOnReboot<AGame>(0, "_whenLoadedPromise", &AGame::_whenLoadedPromise);
    // The backend sign-out (AuthenticationManager.OnReboot, order 0) plugs in here with the backend services.
}

} // namespace Vesk::Core::GlobalManager::Reboot
