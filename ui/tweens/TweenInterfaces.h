#pragma once

// The roles of the authored tween model: players, providers of tween targets, holders of reference bindings and
// authored presets.

#include <map>

#include "platform/object/Object.h"
#include "platform/tween/Tween.h"

namespace Vesk::Tweens
{

class TweenObjectReference;

/// The objects bound to the references of an animation, by reference.
using TweenReferencesDictionary = std::map<Engine::Ptr<TweenObjectReference>, Engine::Ptr<Engine::Object>>;

/// Something that owns one running animation and plays it.
class ITweenAnimationPlayer
{
public:
    virtual ~ITweenAnimationPlayer() = default;
    /// Kills the running animation without completing it, builds a new one and starts it; the started tween.
    virtual Engine::Ptr<Engine::Tween> Play() = 0;
    /// With `complete`, first completes the animation with its callbacks; then kills and forgets it.
    virtual void Kill(bool complete) = 0;
    /// Completes the animation with its callbacks; the handle is kept.
    virtual void Complete() = 0;
    /// Plays the animation on from where it stands.
    virtual void Resume() = 0;
    /// Holds the animation where it is.
    virtual void Pause() = 0;
    /// Puts the animation back to its start, its delay included.
    virtual void Rewind() = 0;
    /// An animation exists and plays.
    virtual bool IsPlaying() const = 0;
    /// An animation exists, has started, does not play and is not complete.
    virtual bool IsPaused() const = 0;
    /// An animation exists and has started.
    virtual bool IsInitialized() const = 0;
};

/// Marker of everything that supplies tween targets (sequences, fields, controllers, segments, presets).
class ITweenTargetProvider
{
public:
    virtual ~ITweenTargetProvider() = default;
};

/// Something that binds the references of its animation to objects.
class ITweenReferencesHolder
{
public:
    virtual ~ITweenReferencesHolder() = default;
    /// The bound objects by reference; empty when it holds no bindings.
    virtual TweenReferencesDictionary GetReferencesDictionary() const = 0;
};

/// Marker of authored tween presets.
class ITweenPreset : public ITweenTargetProvider
{
};

} // namespace Vesk::Tweens
