#pragma once

#include <cstdint>
#include <optional>

#include "platform/assets/AssetLoadContext.h"
#include "platform/object/EnumRange.h"
#include "platform/object/Object.h"
#include "platform/signals/Delegate.h"
#include "platform/tasks/CancellationToken.h"

namespace Vesk::UI::MultiViews
{
class MultiViewStateID;
} // namespace Vesk::UI::MultiViews

namespace Cogfront
{

class LevelInstance;
class LevelSceneHandler;

/// The phases of a level.
enum class LevelStateType : int32_t
{
    Undefined = 0,
    Build = 1,
    Battle = 2,
    AfterLevel = 3,
    Initial = 4,
};

/// Asks the state controller for the next state.
using StateExitRequest = Engine::Delegate<void(LevelStateType nextState, bool immediate)>;

/// One phase of a level: initialised once per level, entered and left as the flow goes on; it ends itself by
/// requesting its exit.
class ALevelState : public Engine::Object, public Engine::IAssetFieldReader
{
public:
    ~ALevelState() override;

    virtual LevelStateType StateType() const = 0;

    /// "_StateID": the view of the level's UI that belongs to the state.
    const Engine::Ptr<Vesk::UI::MultiViews::MultiViewStateID>& StateID() const { return m_StateID; }
    void SetStateID(Engine::Ptr<Vesk::UI::MultiViews::MultiViewStateID> id) { m_StateID = std::move(id); }

    const Engine::Ptr<Cogfront::LevelInstance>& LevelInstance() const { return _levelInstance; }
    const Engine::Ptr<Cogfront::LevelSceneHandler>& LevelSceneHandler() const { return _levelSceneHandler; }

    /// Keeps the run and the scene, then lets the state get ready for the level.
    void Initialize(Engine::Ptr<Cogfront::LevelInstance> levelInstance,
                    Engine::Ptr<Cogfront::LevelSceneHandler> levelSceneHandler);
    /// Forgets the run and the scene.
    virtual void Terminate();
    virtual void OnEnter() { RegisterEvents(); }
    virtual void OnExit() { UnregisterEvents(); }

    /// The controller's handler while the state is current.
    StateExitRequest StateExitRequestEvent;
    /// Raises the exit request; without a handler it is logged and dropped.
    void RequestExit(LevelStateType nextState, bool immediate);

    /// Reads "_StateID" ({"$ref"}); a state with settings reads them after the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    virtual void InitializeState() {}
    virtual void RegisterEvents() {}
    virtual void UnregisterEvents() {}

    /// A new source for the state's routines, cancelled also when the level scene goes; the old one is cancelled.
    Engine::CancellationToken RenewCancellation();
    /// Cancels the state's routines.
    void CancelRoutines();
    bool IsCancelled() const;

private:
    Engine::Ptr<Vesk::UI::MultiViews::MultiViewStateID> m_StateID;
    Engine::Ptr<Cogfront::LevelInstance> _levelInstance;
    Engine::Ptr<Cogfront::LevelSceneHandler> _levelSceneHandler;
    std::optional<Engine::CancellationTokenSource> _cancellationTokenSource;
};

} // namespace Cogfront

template <> struct Engine::EnumRange<Cogfront::LevelStateType>
{
    static constexpr auto First = Cogfront::LevelStateType::Undefined, Last = Cogfront::LevelStateType::Initial;
};
