#pragma once

#include <string>
#include <typeindex>

#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"
#include "platform/tween/Tween.h"
#include "ui/tweens/EaseBundle.h"

namespace Vesk::Tweens
{

template <class... T> class ATweenObjectAction;

/// The authored description of one tween on one kind of target: it checks the target's kind and builds the tween.
template <> class ATweenObjectAction<> : public Engine::Object, public Engine::IAssetFieldReader
{
public:
    /// The built tween's delay, seconds ("_Delay").
    float Delay() const { return m_Delay; }
    /// Sets the delay.
    void SetDelay(float delay) { m_Delay = delay; }
    /// The built tween's duration, seconds ("_Duration").
    float Duration() const { return m_Duration; }
    /// Sets the duration.
    void SetDuration(float duration) { m_Duration = duration; }
    /// The built tween's ease ("_Ease").
    const EaseBundle& Ease() const { return m_Ease; }
    /// Sets the ease.
    void SetEase(EaseBundle ease) { m_Ease = std::move(ease); }
    /// The duration is about 0 (no ease is applied then).
    bool IsDurationZero() const;

    /// The kind of target it needs.
    virtual std::type_index TargetType() const = 0;
    /// Builds the tween on `target` with the ease (unless the duration is zero) and the delay: false with none
    /// when the target is of another kind. A member that builds nothing still answers true.
    virtual bool TryGetTween(const Engine::Ptr<Engine::Object>& target, Engine::Ptr<Engine::Tween>& tween) = 0;
    /// Whether `target` is of the needed kind.
    virtual bool IsValidFor(const Engine::Ptr<Engine::Object>& target) const = 0;
    /// Whether an object of `targetType` is of the needed kind (through the type registry).
    bool IsValidFor(std::type_index targetType) const;
    /// A deep copy of the same runtime type.
    virtual Engine::Ptr<ATweenObjectAction<>> GetCopy() const = 0;
    /// The editor label: the class name without "TweenAction", made readable ("Transform Local Move X").
    std::string ToString() const;

    /// Reads "_Delay", "_Duration" (seconds; a negative one fails the asset) and "_Ease".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    ATweenObjectAction() = default;
    ATweenObjectAction(const ATweenObjectAction& other);
    ATweenObjectAction& operator=(const ATweenObjectAction&) = delete;

    /// Applies the ease (unless the duration is zero) and the delay to a built tween.
    void Finish(Engine::Tween& tween) const;

private:
    float m_Delay = 0.0f;
    float m_Duration = 1.0f;
    EaseBundle m_Ease;
};

/// An object action on targets of kind T.
template <class T> class ATweenObjectAction<T> : public ATweenObjectAction<>
{
public:
    using ATweenObjectAction<>::IsValidFor;

    std::type_index TargetType() const override { return typeid(T); }
    bool IsValidFor(const Engine::Ptr<Engine::Object>& target) const override
    {
        return std::dynamic_pointer_cast<T>(target) != nullptr;
    }
    bool TryGetTween(const Engine::Ptr<Engine::Object>& target, Engine::Ptr<Engine::Tween>& tween) override
    {
        tween = nullptr;
        auto typed = std::dynamic_pointer_cast<T>(target);
        if (!typed)
            return false;
        tween = GetTween(typed);
        if (tween)
            Finish(*tween);
        return true;
    }

    /// Builds the tween on `target` (a member may build none).
    virtual Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<T>& target) = 0;

protected:
    ATweenObjectAction() = default;
    ATweenObjectAction(const ATweenObjectAction&) = default;
};

/// Base of the concrete actions: the copy of TSelf.
template <class TSelf, class T> class TweenObjectAction : public ATweenObjectAction<T>
{
public:
    Engine::Ptr<ATweenObjectAction<>> GetCopy() const override
    {
        return Engine::MakeObject<TSelf>(static_cast<const TSelf&>(*this));
    }

protected:
    TweenObjectAction() = default;
    TweenObjectAction(const TweenObjectAction&) = default;
};

} // namespace Vesk::Tweens
