#pragma once

#include "gameplay/levelstates/ALevelState.h"
#include "liveops/tutorials/TutorialWaitUntils.h"
#include "platform/object/Object.h"
#include "platform/signals/Delegate.h"

namespace Cogfront
{
class LevelStateController;
} // namespace Cogfront

namespace Cogfront::Entities::Tutorial::Scripts
{

/// Completes once the level is in its state type (at once when it is already, or when there is no level manager).
class WaitUntilLevelStateChanged final : public Vesk::Tutorials::ATutorialWaitUntil
{
public:
    void RegisterCallback(Callback callback) override;
    /// Forgets the callback and leaves the state controller it listened to, when that one still lives.
    void Cancel() override;
    /// Reads "_StateType".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    LevelStateType StateType() const { return m_StateType; }
    void SetStateType(LevelStateType stateType) { m_StateType = stateType; }

private:
    using StateListener = Engine::Delegate<void(Engine::Ptr<ALevelState>)>;

    StateListener Listener();
    void OnStateChanged(Engine::Ptr<ALevelState> state);
    void Unsubscribe();

    LevelStateType m_StateType = LevelStateType::Undefined;
    Callback _currentCallback;
    // The scene's state controller listened to: held weakly, as the level scene may go before the step ends.
    Engine::Weak<LevelStateController> _listenedController;
};

} // namespace Cogfront::Entities::Tutorial::Scripts
