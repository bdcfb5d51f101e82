#pragma once

#include <atomic>
#include <cstdint>
#include <typeindex>
#include <vector>

#include "platform/signals/IBaseSignal.h"
#include "platform/signals/ListenerSet.h"

namespace Engine
{

/// The base of every signal: it owns the base listener sets and their dispatch. Typed signals derive
/// from it and run its Dispatch with their arguments boxed after their own listeners.
/// Signals are not copyable; they live as members of their owner or in a Ptr.
class BaseSignal : public virtual IBaseSignal
{
public:
    using BaseListenerSet = ListenerSet<void(IBaseSignal&, const std::vector<Any>&)>;

    /// What a caller of a typed signal's remembered CallsOnly holds before its first answer: a change count that
    /// listeners never reach.
    static constexpr uint64_t NotVerified = UINT64_MAX;

    BaseSignal() = default;
    ~BaseSignal() override = default;
    BaseSignal(const BaseSignal&) = delete;
    BaseSignal& operator=(const BaseSignal&) = delete;

protected:
    // The delegates of both base listener sets and of a typed signal's once-listeners: a dispatch tells by one load
    // that it has none of them (declared before the sets, which count into it).
    std::atomic<int> _otherListeners{0};

public:
    /// Persistent base listeners; its Add/Remove are the raw (atomic) add and remove.
    BaseListenerSet BaseListener{&_otherListeners};
    /// Base listeners for the next dispatch only.
    BaseListenerSet OnceBaseListener{&_otherListeners};

    /// Adds a base listener to BaseListener unless an equal one is there.
    void AddListener(const BaseSignalListener& callback) override;
    /// Adds a base listener to OnceBaseListener unless an equal one is there.
    void AddOnce(const BaseSignalListener& callback) override;
    /// Removes a base listener from BaseListener (its last occurrence); once base listeners are kept.
    void RemoveListener(const BaseSignalListener& callback) override;
    /// Removes a base listener from OnceBaseListener before it runs.
    void RemoveOnce(const BaseSignalListener& callback);

    /// The base dispatch: BaseListener, then OnceBaseListener, which is then emptied. Listeners are
    /// called without protection (an exception ends the dispatch). Subclasses call it as BaseSignal::Dispatch.
    void Dispatch(const std::vector<Any>& args) override;

    /// No parameters at this level.
    std::vector<std::type_index> GetTypes() const override;

    /// Empties both base listener sets. Subclasses extend it with their own sets.
    virtual void RemoveAllListeners();

    /// True when a base dispatch would call anyone (so the boxed argument array is worth building).
    [[gnu::always_inline]] bool HasBaseListeners() const { return !BaseListener.Empty() || !OnceBaseListener.Empty(); }

    /// The shared empty argument array, for a base dispatch without arguments.
    static const std::vector<Any>& NoArgs();
};

} // namespace Engine
