#pragma once

// Segments that place a callback on the sequence: an event, a destruction, a state preset, value presets on
// referenced objects.

#include <functional>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/signals/Signal.h"
#include "ui/statecontrols/StatePresetField.h"
#include "ui/tweens/segments/ITweenSegment.h"
#include "ui/tweens/segments/ObjectReferenceStatePreset.h"

namespace Vesk::Tweens
{

/// Where a callback segment places its callback.
enum class AdditionOperation
{
    /// At the current end.
    Append = 0,
    /// Before everything.
    Prepend = 1,
    /// At a time.
    Insert = 2,
};

/// A segment that places one callback on the sequence.
class ACallbackTweenSegment : public Engine::Object, public ITweenSegment, public Engine::IAssetFieldReader
{
public:
    /// Where the callback goes ("_Operation").
    AdditionOperation Operation() const { return m_Operation; }
    /// Where an inserted callback goes, seconds ("_Position").
    float Position() const { return m_Position; }
    /// Sets where the callback goes.
    void SetOperation(AdditionOperation operation, float position = 0.0f)
    {
        m_Operation = operation;
        m_Position = position;
    }

    /// Places the callback by the operation (an empty one places nothing). ArgumentOutOfRangeException for an
    /// unknown operation.
    void AddToSequence(const Engine::Ptr<Engine::Sequence>& sequence) override;
    /// The same; the target is not used.
    void AddToSequence(const Engine::Ptr<Engine::Sequence>& sequence, const Engine::Ptr<Engine::Object>& target);

    /// Reads "_Operation" and "_Position".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    ACallbackTweenSegment() = default;
    ACallbackTweenSegment(const ACallbackTweenSegment& other);
    ACallbackTweenSegment& operator=(const ACallbackTweenSegment&) = delete;

    /// The callback to place.
    virtual std::function<void()> GetCallbackAction() = 0;

private:
    AdditionOperation m_Operation = AdditionOperation::Append;
    float m_Position = 0.0f;
};

/// A callback that invokes an event (copies share the event and its listeners).
class EventTweenSegment : public ACallbackTweenSegment, public IDirectTweenSegment
{
public:
    EventTweenSegment() : m_Event(std::make_shared<Engine::Signal<>>()) {}
    /// A segment invoking `event`.
    explicit EventTweenSegment(Engine::Ptr<Engine::Signal<>> event) : m_Event(std::move(event)) {}
    EventTweenSegment(const EventTweenSegment&) = default;

    /// The event ("_Event"); none is allowed.
    const Engine::Ptr<Engine::Signal<>>& Event() const { return m_Event; }
    Engine::Ptr<ITweenSegment> GetCopy() const override { return Engine::MakeObject<EventTweenSegment>(*this); }

protected:
    std::function<void()> GetCallbackAction() override;

private:
    Engine::Ptr<Engine::Signal<>> m_Event;
};

/// A callback that destroys an object of the scene (held weakly).
class ObjectDestroySegment : public ACallbackTweenSegment, public IDirectTweenSegment
{
public:
    ObjectDestroySegment() = default;
    ObjectDestroySegment(const ObjectDestroySegment&) = default;

    /// Sets the object destroyed ("_SceneObject").
    void SetSceneObject(const Engine::Ptr<Engine::Object>& sceneObject) { _sceneObject = sceneObject; }
    Engine::Ptr<ITweenSegment> GetCopy() const override { return Engine::MakeObject<ObjectDestroySegment>(*this); }

protected:
    std::function<void()> GetCallbackAction() override;

private:
    Engine::Weak<Engine::Object> _sceneObject;
};

/// A callback that applies a state preset.
class ObjectStateTweenSegment : public ACallbackTweenSegment, public IDirectTweenSegment
{
public:
    ObjectStateTweenSegment() : m_StatePreset(std::make_shared<StateControls::StatePresetField>()) {}
    /// A segment applying the object presets `statePresets`.
    explicit ObjectStateTweenSegment(StateControls::StatePresetField::ObjectPresetList statePresets)
        : m_StatePreset(std::make_shared<StateControls::StatePresetField>(std::move(statePresets)))
    {
    }
    /// A copy with its own copy of the state preset.
    ObjectStateTweenSegment(const ObjectStateTweenSegment& other);

    /// The state preset ("_StatePreset"); none is allowed.
    const Engine::Ptr<StateControls::StatePresetField>& StatePreset() const { return m_StatePreset; }
    Engine::Ptr<ITweenSegment> GetCopy() const override { return Engine::MakeObject<ObjectStateTweenSegment>(*this); }
    /// Also reads "_StatePreset".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    std::function<void()> GetCallbackAction() override;

private:
    Engine::Ptr<StateControls::StatePresetField> m_StatePreset;
};

/// A callback that applies value presets to the objects bound to references when the sequence was built.
class ObjectReferenceStateTweenSegment : public ACallbackTweenSegment, public IPresetTweenSegment
{
public:
    using PresetList = std::vector<Engine::Ptr<ObjectReferenceStatePreset>>;

    ObjectReferenceStateTweenSegment() = default;
    /// A segment of `objectPresets`.
    explicit ObjectReferenceStateTweenSegment(PresetList objectPresets) : m_ObjectPresets(std::move(objectPresets)) {}
    /// A deep copy of `other`.
    ObjectReferenceStateTweenSegment(const ObjectReferenceStateTweenSegment& other);

    /// The presets ("_ObjectPresets").
    const PresetList& ObjectPresets() const { return m_ObjectPresets; }
    Engine::Ptr<ITweenSegment> GetCopy() const override
    {
        return Engine::MakeObject<ObjectReferenceStateTweenSegment>(*this);
    }
    /// Also reads "_ObjectPresets".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Captures each bound entry with its object now; a null entry logs "Object preset is null!", an unbound one is
    /// skipped. Empty when nothing is bound.
    std::function<void()> GetCallbackAction() override;

private:
    PresetList m_ObjectPresets;
};

} // namespace Vesk::Tweens
