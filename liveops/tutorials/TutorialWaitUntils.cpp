/*
 * Implements the conditions a tutorial step can wait on by turning view and window signals into a
 * single callback. `RegisterCallback` stores the callback and either completes during the call or
 * leaves a weakly bound listener on the signal. The compound instead registers callbacks of its
 * own with its children and counts their completions, using a registration number to ignore calls
 * from runs that have ended. Since a callback may run inside `RegisterCallback` and may register
 * again, the stored one is emptied before it is run.
 */
#include "liveops/tutorials/TutorialWaitUntils.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/object/TypeName.h"
#include "view/views/ViewIdentifier.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowDetail.h"
#include "view/windows/WindowManager.h"

namespace Vesk::Tutorials
{

namespace
{

const char* WaitUntilWindowEventName(View::WindowEventType type)
{
    // There is no default case, so compilers can warn when an enumerator is added without a name;
    // a value outside the enumerators falls through to "Unknown".
    switch (type)
    {
    case View::WindowEventType::Opening:
        return "Opening";
    case View::WindowEventType::Open:
        return "Open";
    case View::WindowEventType::Closing:
        return "Closing";
    case View::WindowEventType::Closed:
        return "Closed";
    case View::WindowEventType::AllClosed:
        return "AllClosed";
    }
    return "Unknown";
}

std::string WaitUntilViewName(const Engine::Ptr<View::ViewIdentifier>& identifier)
{
    return identifier != nullptr ? identifier->Name() : std::string("NULL");
}

// Calls `callback` once after clearing `stored`, so that a callback registering again is kept.
void WaitUntilCallBack(ATutorialWaitUntil::Callback& stored, bool onlyBound = false)
{
    ATutorialWaitUntil::Callback callback = std::move(stored);
    // The reset is explicit because a moved-from delegate need not be empty.
    stored = {};
    if (callback && (!onlyBound || callback.IsTargetAlive()))
        callback();
}

} // namespace

// `typeid` on the dereferenced pointer yields the dynamic type, so a kind without its own
// override, such as the compound, still reports its concrete name.
std::string ATutorialWaitUntil::ToString() const { return Engine::TypeName(typeid(*this)); }

// Reads nothing, so a kind without authored fields need not override it. The casts only silence
// unused parameter warnings.
void ATutorialWaitUntil::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    static_cast<void>(fields);
    static_cast<void>(context);
}

// -- show --

std::string TutorialWaitUntilShow::ToString() const
{
    return "Wait until show of " + WaitUntilViewName(_ViewIdentifier);
}

ATutorialWaitUntil::Callback TutorialWaitUntilShow::Listener()
{
    // Built anew for every add and remove, so no handle is stored; removal relies on the same
    // target and method being bound each time. The weak binding keeps the signal from owning this
    // condition.
    return Callback::BindWeak(SharedAs<TutorialWaitUntilShow>(), &TutorialWaitUntilShow::InvokeCallBack);
}

void TutorialWaitUntilShow::RegisterCallback(Callback callback)
{
    if (_ViewIdentifier == nullptr)
    {
        VDEBUG_LOG_ERROR("TutorialWaitUntilShow has no view identifier: it cannot be registered");
        return;
    }
    _currentCallBack = std::move(callback);
    // Subscribing comes before the visibility check because `InvokeCallBack` removes the listener.
    // The other way round, a view already visible would complete the wait and then leave a
    // listener behind.
    _ViewIdentifier->ShowSignal().AddListener(Listener());
    if (_ViewIdentifier->IsVisible())
        InvokeCallBack();
}

void TutorialWaitUntilShow::InvokeCallBack()
{
    // Unsubscribes before calling back; if the callback registers this condition again, the new
    // listener survives.
    if (_ViewIdentifier != nullptr)
        _ViewIdentifier->ShowSignal().RemoveListener(Listener());
    WaitUntilCallBack(_currentCallBack);
}

void TutorialWaitUntilShow::Cancel()
{
    // The stored callback is left in place, but without the listener no show signal reaches it,
    // and the next registration replaces it.
    if (_ViewIdentifier != nullptr)
        _ViewIdentifier->ShowSignal().RemoveListener(Listener());
}

void TutorialWaitUntilShow::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_ViewIdentifier", _ViewIdentifier);
}

// -- hide --

std::string TutorialWaitUntilHide::ToString() const { return "Wait until hide " + WaitUntilViewName(viewIdentifier); }

ATutorialWaitUntil::Callback TutorialWaitUntilHide::Listener()
{
    return Callback::BindWeak(SharedAs<TutorialWaitUntilHide>(), &TutorialWaitUntilHide::InvokeCallBack);
}

void TutorialWaitUntilHide::RegisterCallback(Callback callback)
{
    if (viewIdentifier == nullptr)
    {
        VDEBUG_LOG_ERROR("TutorialWaitUntilHide has no view identifier: it cannot be registered");
        return;
    }
    _currentCallBack = std::move(callback);
    // Added before the check so that a callback run at once can already cancel the wait and take
    // the listener off again, as the compound does.
    viewIdentifier->HideSignal().AddListener(Listener());
    if (!viewIdentifier->IsVisible())
        InvokeCallBack();
}

// The listener stays until the cancel: a later hide finds no callback and does nothing.
void TutorialWaitUntilHide::InvokeCallBack() { WaitUntilCallBack(_currentCallBack, true); }

void TutorialWaitUntilHide::Cancel()
{
    // This is the one place the hide listener is removed, so the user of the condition has to
    // cancel even after it has completed.
    if (viewIdentifier != nullptr)
        viewIdentifier->HideSignal().RemoveListener(Listener());
}

void TutorialWaitUntilHide::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "viewIdentifier", viewIdentifier);
}

// -- window --

std::string WaitUntilWindow::ToString() const
{
    return std::string("Wait until '") + WaitUntilWindowEventName(awaitingEvent) + "' of window " +
           (windowDefinition != nullptr ? windowDefinition->ID() : std::string("NULL"));
}

Engine::Delegate<void(View::WindowEventType, Engine::Ptr<View::WindowDetail>)> WaitUntilWindow::Listener()
{
    return Engine::Delegate<void(View::WindowEventType, Engine::Ptr<View::WindowDetail>)>::BindWeak(
        SharedAs<WaitUntilWindow>(), &WaitUntilWindow::OnWindowEventSignal);
}

void WaitUntilWindow::RegisterCallback(Callback callback)
{
    if (windowDefinition == nullptr)
    {
        VDEBUG_LOG_ERROR("WaitUntilWindow has no window definition: it cannot be registered");
        return;
    }
    Engine::Ptr<View::WindowManager> windows;
    if (!Core::GlobalManager::AGame::TryGetService(windows))
    {
        VDEBUG_LOG_ERROR("WaitUntilWindow for window " + windowDefinition->ID() +
                         " found no window manager: it cannot be registered");
        return;
    }
    _currentCallBack = std::move(callback);
    // The shortcut asks only whether the window is open, whatever `awaitingEvent` is. It returns
    // before subscribing, so nothing is left to remove.
    if (checkAlreadyOpened && windows->IsWindowOpened(windowDefinition))
    {
        InvokeCallBack();
        return;
    }
    _listenedManager = windows;
    windows->WindowEventSignal().AddListener(Listener());
}

void WaitUntilWindow::OnWindowEventSignal(View::WindowEventType type, Engine::Ptr<View::WindowDetail> detail)
{
    // The signal covers all windows of the manager, so the definition has to match as well as the
    // event; an event without detail is ignored.
    if (detail != nullptr && detail->WindowDefinition() == windowDefinition && type == awaitingEvent)
        InvokeCallBack();
}

void WaitUntilWindow::InvokeCallBack()
{
    // Cancelling must precede the callback: afterwards it would remove the listener of a wait the
    // callback had just registered.
    Cancel();
    WaitUntilCallBack(_currentCallBack);
}

void WaitUntilWindow::Cancel()
{
    // If the manager is already gone, there is no signal to leave and only the link is cleared.
    // Repeated cancels are harmless for the same reason.
    if (Engine::Ptr<View::WindowManager> windows = _listenedManager.lock())
        windows->WindowEventSignal().RemoveListener(Listener());
    _listenedManager.reset();
}

void WaitUntilWindow::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "windowDefinition", windowDefinition);
    context.Read(fields, "checkAlreadyOpened", checkAlreadyOpened);
    // The window event kinds declare no range of their own: numbers outside them are refused here.
    int32_t awaited = static_cast<int32_t>(awaitingEvent);
    // The number is checked before the cast, so an authored 5 is reported and the previous event
    // stays in force.
    if (context.Read(fields, "awaitingEvent", awaited))
    {
        if (awaited >= static_cast<int32_t>(View::WindowEventType::Opening) &&
            awaited <= static_cast<int32_t>(View::WindowEventType::AllClosed))
            awaitingEvent = static_cast<View::WindowEventType>(awaited);
        else
            context.NonFatalError("awaitingEvent", "is " + std::to_string(awaited) +
                                                       ", which is no WindowEventType (0 to 4); left unchanged");
    }
}

// -- compound --

void TutorialCompoundWaitUntil::RegisterCallback(Callback callback)
{
    // The new number makes callbacks still held from an earlier registration stale: after a step
    // from 4 to 5, a child reporting 4 is ignored.
    const uint64_t registration = ++_registration;
    _currentCallBack = std::move(callback);
    _remaining = 0;
    // All children are counted before any is registered, since a child may complete during its
    // registration. With two children, the first then lowers 2 to 1; counting along the way would
    // reach 0 before the second was watched.
    for (const Engine::Ptr<ATutorialWaitUntil>& child : _Collection)
        if (child != nullptr)
            ++_remaining;
    const Engine::Weak<TutorialCompoundWaitUntil> self = SharedAs<TutorialCompoundWaitUntil>();
    // Copied: a child's callback may change the list's owner's state while the walk goes on.
    const std::vector<Engine::Ptr<ATutorialWaitUntil>> children = _Collection;
    for (const Engine::Ptr<ATutorialWaitUntil>& child : children)
    {
        // Once the compound has completed (an `Any` child that already held) the later children stay unwatched.
        if (registration != _registration)
            break;
        if (child == nullptr)
            continue;
        // Both captures are weak because the child stores this callback: a strong link to the
        // child or to the compound that owns it would form a cycle and keep them alive.
        const Engine::Weak<ATutorialWaitUntil> weakChild = child;
        child->RegisterCallback(Callback([self, registration, weakChild] {
            if (Engine::Ptr<TutorialCompoundWaitUntil> compound = self.lock())
                compound->OnChildCompleted(registration, weakChild.lock());
        }));
    }
}

void TutorialCompoundWaitUntil::OnChildCompleted(uint64_t registration, const Engine::Ptr<ATutorialWaitUntil>& child)
{
    if (registration != _registration)
        return;
    if (_Operator == ConditionConjunction::Any)
    {
        // Taken out first because `Cancel` clears the stored callback. `Cancel` also stops the
        // other children and raises the registration number, which ends a registration loop still
        // in progress; the callback runs last and may register afresh.
        Callback callback = std::move(_currentCallBack);
        Cancel();
        if (callback)
            callback();
        return;
    }
    --_remaining;
    // A child may go on listening after completing, as the hide condition does, so it is cancelled
    // as soon as it has been counted.
    if (child != nullptr)
        child->Cancel();
    if (_remaining <= 0)
    {
        // Closes this registration before calling back, so a late call from a child cannot
        // complete it twice.
        ++_registration;
        _remaining = 0;
        WaitUntilCallBack(_currentCallBack);
    }
}

void TutorialCompoundWaitUntil::Cancel()
{
    // Raised before the children are cancelled, so a call arriving from one of them meanwhile is
    // already stale.
    ++_registration;
    for (const Engine::Ptr<ATutorialWaitUntil>& child : _Collection)
        if (child != nullptr)
            child->Cancel();
    _currentCallBack = {};
    _remaining = 0;
}

void TutorialCompoundWaitUntil::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_Operator", _Operator);
    // The list holds different kinds of condition, including further compounds, hence the
    // polymorphic read.
    context.ReadPolymorphicList(fields, "_Collection", _Collection);
}

} // namespace Vesk::Tutorials
