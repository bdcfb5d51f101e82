#pragma once

// Segments that add the tween of an object action on a target: a direct object, or one bound to a reference.

#include "ui/tweens/TweenObjectReference.h"
#include "ui/tweens/actions/ATweenObjectAction.h"
#include "ui/tweens/segments/ABaseTweenSegment.h"

namespace Vesk::Tweens
{

/// A segment adding the tween that its object action builds on the segment's target. Copies copy the action.
class AObjectTweenSegment : public ABaseTweenSegment
{
public:
    /// The action ("_ObjectAction").
    const Engine::Ptr<ATweenObjectAction<>>& ObjectAction() const { return m_ObjectAction; }
    /// Sets the action.
    void SetObjectAction(Engine::Ptr<ATweenObjectAction<>> action) { m_ObjectAction = std::move(action); }

    /// Gets the target (else `OnInvalidTarget`), lets the action build its tween on it (else, for a missing action
    /// or a target of the wrong kind, `OnInvalidObjectAction`) and adds the tween by the operation.
    void AddToSequence(const Engine::Ptr<Engine::Sequence>& sequence) override;
    using ABaseTweenSegment::AddToSequence;

    /// Also reads "_ObjectAction".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    AObjectTweenSegment() = default;
    explicit AObjectTweenSegment(Engine::Ptr<ATweenObjectAction<>> action) : m_ObjectAction(std::move(action)) {}
    AObjectTweenSegment(const AObjectTweenSegment& other);

    /// The object the action animates; false when there is none.
    virtual bool TryGetTarget(Engine::Ptr<Engine::Object>& target) const = 0;
    /// There was no target: nothing by default.
    virtual void OnInvalidTarget(const Engine::Ptr<Engine::Sequence>& sequence);
    /// There was no action, or it does not fit the target: nothing by default.
    virtual void OnInvalidObjectAction(const Engine::Ptr<Engine::Sequence>& sequence);

private:
    Engine::Ptr<ATweenObjectAction<>> m_ObjectAction;
};

/// An object segment on an object named directly (a scene object that code sets; held weakly).
class ObjectTweenSegment : public AObjectTweenSegment, public IDirectTweenSegment
{
public:
    ObjectTweenSegment() = default;
    /// A segment animating `target` by `objectAction`.
    ObjectTweenSegment(const Engine::Ptr<Engine::Object>& target, Engine::Ptr<ATweenObjectAction<>> objectAction)
        : AObjectTweenSegment(std::move(objectAction)), _target(target)
    {
    }
    ObjectTweenSegment(const ObjectTweenSegment&) = default;

    /// The object animated ("_Target").
    void SetTarget(const Engine::Ptr<Engine::Object>& target) { _target = target; }
    Engine::Ptr<ITweenSegment> GetCopy() const override { return Engine::MakeObject<ObjectTweenSegment>(*this); }

protected:
    /// The target while it lives.
    bool TryGetTarget(Engine::Ptr<Engine::Object>& target) const override;

private:
    Engine::Weak<Engine::Object> _target;
};

/// What a reference segment does when its reference is unbound.
enum class InvalidTargetAction
{
    /// Adds nothing.
    Ignore = 0,
    /// Adds an interval as long as the action's delay and duration, so the animation keeps its timing.
    ReplaceWithInterval = 1,
    /// Logs "Invalid target '<reference>' in tween segment!" and adds nothing.
    LogError = 2,
};

/// An object segment on the object bound to a reference while the animation is built.
class ObjectReferenceTweenSegment : public AObjectTweenSegment, public IPresetTweenSegment
{
public:
    ObjectReferenceTweenSegment() = default;
    /// A segment animating what `target` is bound to by `objectAction`.
    ObjectReferenceTweenSegment(Engine::Ptr<TweenObjectReference> target,
                                Engine::Ptr<ATweenObjectAction<>> objectAction)
        : AObjectTweenSegment(std::move(objectAction)), m_Target(std::move(target))
    {
    }
    ObjectReferenceTweenSegment(const ObjectReferenceTweenSegment&) = default;

    /// The reference ("_Target").
    const Engine::Ptr<TweenObjectReference>& Target() const { return m_Target; }
    /// The reaction to an unbound reference ("_InvalidAction").
    InvalidTargetAction InvalidAction() const { return m_InvalidAction; }
    /// Sets the reaction to an unbound reference.
    void SetInvalidAction(InvalidTargetAction action) { m_InvalidAction = action; }

    Engine::Ptr<ITweenSegment> GetCopy() const override
    {
        return Engine::MakeObject<ObjectReferenceTweenSegment>(*this);
    }
    /// Also reads "_Target" and "_InvalidAction".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// The object bound to the reference.
    bool TryGetTarget(Engine::Ptr<Engine::Object>& target) const override;
    /// Reacts by `InvalidAction`. ArgumentOutOfRangeException for an unknown reaction.
    void OnInvalidTarget(const Engine::Ptr<Engine::Sequence>& sequence) override;

private:
    Engine::Ptr<TweenObjectReference> m_Target;
    InvalidTargetAction m_InvalidAction = InvalidTargetAction::Ignore;
};

} // namespace Vesk::Tweens
