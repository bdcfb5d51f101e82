#pragma once

// What the scene graph asks of the frame loop that plays it. Engine-internal.

#include "platform/object/Object.h"
#include "platform/scene/Coroutine.h"

namespace Engine
{

class MonoBehaviour;

namespace Detail
{

class SceneRegistry;

/// The frame loop as scenes, behaviours and routines see it. The Runtime implements it and installs itself as the
/// current host while it runs, so the scene graph reaches it without depending on it.
class ISceneHost
{
public:
    virtual ~ISceneHost() = default;

    /// True while a frame runs.
    virtual bool IsInFrame() const = 0;
    /// True once the quit sequence has run (nothing plays any more).
    virtual bool IsShutDown() const = 0;
    /// The scene table.
    virtual SceneRegistry& Scenes() = 0;
    /// Queues a destruction for the end of the frame, or `delaySeconds` of game time later.
    virtual void QueueDestroy(Ptr<Object> object, float delaySeconds) = 0;
    /// Keeps a destroyed object in memory until the end of the frame.
    virtual void KeepUntilEndOfFrame(Ptr<Object> object) = 0;
    /// Enters a behaviour into the Start and Update lists (on enable).
    virtual void RegisterBehaviour(MonoBehaviour& behaviour) = 0;
    /// Removes a behaviour from the Start and Update lists (on disable).
    virtual void UnregisterBehaviour(MonoBehaviour& behaviour) = 0;
    /// Starts a routine owned by `owner` and runs it to its first wait.
    virtual Ptr<Coroutine> StartCoroutine(MonoBehaviour* owner, IEnumerator routine) = 0;
    /// Ends a routine; one that is running right now ends when it next suspends.
    virtual void StopCoroutine(Coroutine& routine) = 0;
    /// A scene was loaded in place of all others: the level's play time starts again.
    virtual void LevelLoaded() {}
};

/// The host of the running frame loop; null when none runs.
ISceneHost* CurrentSceneHost();
/// Installs (or, with null, removes) the host; called by the frame loop only.
void SetCurrentSceneHost(ISceneHost* host);

} // namespace Detail
} // namespace Engine
