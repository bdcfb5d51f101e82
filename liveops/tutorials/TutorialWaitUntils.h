#pragma once

// The conditions that end a tutorial's waiting step: a view shown or hidden, a window event, or all or any of
// several such conditions.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/object/EnumRange.h"
#include "platform/object/Object.h"
#include "platform/signals/Delegate.h"
#include "view/windows/WindowEventType.h"

namespace Vesk::View
{
class ViewIdentifier;
class WindowDefinition;
class WindowDetail;
class WindowManager;
} // namespace Vesk::View

namespace Vesk::Tutorials
{

/// An authored condition a tutorial step waits for. It holds at most one callback at a time and forgets it after
/// calling back, so one authored value serves every run of its step.
class ATutorialWaitUntil : public Engine::Object, public Engine::IAssetFieldReader
{
public:
    using Callback = Engine::Delegate<void()>;

    /// The summary shown in step summaries; the concrete type's name unless a kind says more.
    virtual std::string ToString() const;
    /// Stores `callback` and starts watching; a condition that already holds calls back during this call.
    virtual void RegisterCallback(Callback callback) = 0;
    /// Stops watching.
    virtual void Cancel() = 0;

    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// Completes when its view is shown (at once when it is visible already).
class TutorialWaitUntilShow final : public ATutorialWaitUntil
{
public:
    std::string ToString() const override;
    void RegisterCallback(Callback callback) override;
    void Cancel() override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    void SetViewIdentifier(Engine::Ptr<View::ViewIdentifier> identifier) { _ViewIdentifier = std::move(identifier); }

private:
    void InvokeCallBack();
    Callback Listener();

    Engine::Ptr<View::ViewIdentifier> _ViewIdentifier;
    Callback _currentCallBack;
};

/// Completes when its view is hidden (at once when it is not visible). It keeps listening until cancelled.
class TutorialWaitUntilHide final : public ATutorialWaitUntil
{
public:
    std::string ToString() const override;
    void RegisterCallback(Callback callback) override;
    void Cancel() override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    void SetViewIdentifier(Engine::Ptr<View::ViewIdentifier> identifier) { viewIdentifier = std::move(identifier); }

private:
    void InvokeCallBack();
    Callback Listener();

    Engine::Ptr<View::ViewIdentifier> viewIdentifier;
    Callback _currentCallBack;
};

/// Completes when the window manager reports the awaited event of its window, or at once for an open window when
/// `checkAlreadyOpened` is set.
class WaitUntilWindow final : public ATutorialWaitUntil
{
public:
    std::string ToString() const override;
    void RegisterCallback(Callback callback) override;
    void Cancel() override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    void SetWindowDefinition(Engine::Ptr<View::WindowDefinition> definition)
    {
        windowDefinition = std::move(definition);
    }
    void SetCheckAlreadyOpened(bool check) { checkAlreadyOpened = check; }
    void SetAwaitingEvent(View::WindowEventType type) { awaitingEvent = type; }

private:
    void OnWindowEventSignal(View::WindowEventType type, Engine::Ptr<View::WindowDetail> detail);
    void InvokeCallBack();
    Engine::Delegate<void(View::WindowEventType, Engine::Ptr<View::WindowDetail>)> Listener();

    Engine::Ptr<View::WindowDefinition> windowDefinition;
    bool checkAlreadyOpened = false;
    View::WindowEventType awaitingEvent = View::WindowEventType::Opening;
    Callback _currentCallBack;
    // The manager listened to, so a cancel reaches it even after the service changed.
    Engine::Weak<View::WindowManager> _listenedManager;
};

/// Completes when all, or any, of its children have completed.
class TutorialCompoundWaitUntil final : public ATutorialWaitUntil
{
public:
    enum class ConditionConjunction : int32_t
    {
        All = 0,
        Any = 1,
    };

    void RegisterCallback(Callback callback) override;
    void Cancel() override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    void SetOperator(ConditionConjunction conjunction) { _Operator = conjunction; }
    void SetCollection(std::vector<Engine::Ptr<ATutorialWaitUntil>> collection) { _Collection = std::move(collection); }

private:
    void OnChildCompleted(uint64_t registration, const Engine::Ptr<ATutorialWaitUntil>& child);

    ConditionConjunction _Operator = ConditionConjunction::All;
    std::vector<Engine::Ptr<ATutorialWaitUntil>> _Collection;
    Callback _currentCallBack;
    int32_t _remaining = 0;
    // Counts registrations and cancels: a child's call from an earlier one changes nothing.
    uint64_t _registration = 0;
};

} // namespace Vesk::Tutorials

template <> struct Engine::EnumRange<Vesk::Tutorials::TutorialCompoundWaitUntil::ConditionConjunction>
{
    static constexpr auto First = Vesk::Tutorials::TutorialCompoundWaitUntil::ConditionConjunction::All;
    static constexpr auto Last = Vesk::Tutorials::TutorialCompoundWaitUntil::ConditionConjunction::Any;
};
