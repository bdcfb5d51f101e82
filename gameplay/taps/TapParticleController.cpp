/*
 * Turns each new touch into a delayed tap check that may end in a pooled particle. Update finds
 * touches that have just begun, StartTouchTap applies the over-UI rule, and TapRoutine waits,
 * rejects drags, shows the particle and recycles it. Start must have run first, since it creates
 * the pool and copies the player's switch into _tapCheckRunning. Later changes of the switch
 * arrive through the variable's change event.
 */
#include "gameplay/taps/TapParticleController.h"

#include "core/globalmanager/AGame.h"
#include "data/variables/preferences/PlayerPrefsBoolVariable.h"
#include "platform/assets/Prefab.h"
#include "platform/input/Input.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Screen.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/ui/events/EventSystem.h"
#include "utils/pools/ObjectPools.h"
#include "utils/pools/PooledObjects.h"
#include "view/screens/ScreenDefinition.h"
#include "view/screens/ScreenManager.h"
#include "view/windows/WindowManager.h"

namespace Cogfront
{
namespace
{

bool TapPointerOverUI(int pointerId)
{
    // Without a live event system no point counts as UI, so a restricted tap is refused.
    auto events = Engine::EventSystem::current();
    return Engine::IsAlive(events) && events->IsPointerOverGameObject(pointerId);
}

} // namespace

void TapParticleController::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_TapParticleTemplate", m_TapParticleTemplate);
    context.ReadReference(fields, "_TapParticleEnabledVariable", m_TapParticleEnabledVariable);
    context.ReadReferenceList(fields, "_ScreensWithOnlyOverUI", m_ScreensWithOnlyOverUI,
                              Engine::AssetLoadContext::EmptyEntries::Drop);
}

bool TapParticleController::TapParticleEnabled() const
{
    return m_TapParticleEnabledVariable && m_TapParticleEnabledVariable->GetValue();
}

void TapParticleController::SetTapParticleEnabled(bool enabled)
{
    if (!m_TapParticleEnabledVariable)
        return;
    // The running check is not touched here; the change event from SetValue reaches it through
    // OnEnabledVariableChanged.
    m_TapParticleEnabledVariable->SetValue(enabled);
    m_TapParticleEnabledVariable->SaveValue();
}

void TapParticleController::Start()
{
    _pools = Engine::MakeObject<Vesk::Utils::Pools::ObjectPools>();
    if (m_TapParticleTemplate)
        _pools->CreatePool(_tapParticlePoolId, m_TapParticleTemplate, 5, false, m_Parent.lock());
    // Applies the value the variable already has; the handler added below covers later changes.
    SetEnabledParticle(TapParticleEnabled());
    if (m_TapParticleEnabledVariable)
        m_TapParticleEnabledVariable->AddOnChangedEvent(
            Vesk::DataStructures::Variables::IVariable<bool>::OnChangedTypedHandler::Bind(
                this, &TapParticleController::OnEnabledVariableChanged));
}

void TapParticleController::OnDestroy()
{
    // The handler is bound anew from the same object and method as in Start, so those two places
    // must stay in step.
    if (m_TapParticleEnabledVariable)
        m_TapParticleEnabledVariable->RemoveOnChangedEvent(
            Vesk::DataStructures::Variables::IVariable<bool>::OnChangedTypedHandler::Bind(
                this, &TapParticleController::OnEnabledVariableChanged));
    // Signals the token that both delays in TapRoutine were given.
    _destroyed.Cancel();
}

void TapParticleController::OnEnabledVariableChanged(Vesk::DataStructures::Variables::IVariable<bool>& variable)
{
    SetEnabledParticle(variable.GetValue());
}

// Only gates Update: tap routines already started run on, so visible particles still get recycled.
void TapParticleController::SetEnabledParticle(bool state) { _tapCheckRunning = state; }

void TapParticleController::Update()
{
    if (!_tapCheckRunning)
        return;
    for (int index = 0; index < Engine::Input::touchCount(); ++index)
    {
        const Engine::Touch touch = Engine::Input::GetTouch(index);
        if (touch.phase == Engine::TouchPhase::Began)
            StartTouchTap(touch.fingerId);
    }
}

// True when the current screen is listed or, failing that, when at least one window is open. A
// manager that is not there adds no restriction.
bool TapParticleController::ShouldDisplayOnlyOverUI() const
{
    if (auto screens = Vesk::Core::GlobalManager::AGame::Service<Vesk::View::ScreenManager>(); Engine::IsAlive(screens))
        if (const auto current = screens->CurrentScreenID())
            for (const auto& screen : m_ScreensWithOnlyOverUI)
                if (screen && screen->ID() == *current)
                    return true;
    auto windows = Vesk::Core::GlobalManager::AGame::Service<Vesk::View::WindowManager>();
    return Engine::IsAlive(windows) && !windows->OpenedWindows().empty();
}

// Looks the finger up by id because its index can change as other touches end. When it is gone,
// `touch` is reset to a default value and the result is false.
bool TapParticleController::TryGetTouchWithFingerId(int fingerId, Engine::Touch& touch)
{
    for (int index = 0; index < Engine::Input::touchCount(); ++index)
    {
        const Engine::Touch current = Engine::Input::GetTouch(index);
        if (current.fingerId == fingerId)
        {
            touch = current;
            return true;
        }
    }
    touch = Engine::Touch{};
    return false;
}

void TapParticleController::StartTouchTap(int fingerId)
{
    if (ShouldDisplayOnlyOverUI() && !TapPointerOverUI(fingerId))
        return;
    // The source reports nothing once the finger is lifted, which TapRoutine takes as a finished
    // tap. It captures just the id, so it needs no controller.
    PositionSource source = [fingerId]() -> std::optional<Engine::Vector2> {
        Engine::Touch touch;
        if (!TryGetTouchWithFingerId(fingerId, touch) || touch.phase == Engine::TouchPhase::Ended ||
            touch.phase == Engine::TouchPhase::Canceled)
            return std::nullopt;
        return touch.position;
    };
    auto routine = TapRoutine(SharedAs<TapParticleController>(), std::move(source), _destroyed.Token());
    routine.Forget();
}

void TapParticleController::StartMouseTap()
{
    if (ShouldDisplayOnlyOverUI() && !TapPointerOverUI(-1))
        return;
    PositionSource source = []() -> std::optional<Engine::Vector2> {
        if (!Engine::Input::GetMouseButton(0))
            return std::nullopt;
        const Engine::Vector3 position = Engine::Input::mousePosition();
        return Engine::Vector2(position.x, position.y);
    };
    auto routine = TapRoutine(SharedAs<TapParticleController>(), std::move(source), _destroyed.Token());
    routine.Forget();
}

Engine::Task<> TapParticleController::TapRoutine(Engine::Weak<TapParticleController> self,
                                                 PositionSource positionSource, Engine::CancellationToken token)
{
    const std::optional<Engine::Vector2> start = positionSource();
    if (!start)
        co_return;
    auto check = Engine::Tasks::Delay(TAP_CHECK_SECONDS, true, token);
    co_await check;
    Engine::Vector2 position = *start;
    // A lifted finger gives no second position, so the press position stands and no distance is
    // checked. A finger still down is measured in inches: at 200 dpi, 80 pixels are 0.4 and pass,
    // 120 pixels are 0.6 and end the routine. Exactly 0.5 passes.
    if (const std::optional<Engine::Vector2> current = positionSource())
    {
        if (Engine::Vector2::Distance(*start, *current) / Engine::Screen::dpi() > MAX_TAP_MOVE_INCHES)
            co_return;
        position = *current;
    }
    // The controller is locked only after the wait, as it may have been destroyed meanwhile.
    auto controller = self.lock();
    if (!Engine::IsAlive(controller) || !controller->_pools)
        co_return;
    auto pool = controller->_pools->GetPool(_tapParticlePoolId);
    if (!pool)
        co_return;
    Engine::Vector3 placed(position.x, position.y, 0.0f);
    if (auto windows = Vesk::Core::GlobalManager::AGame::Service<Vesk::View::WindowManager>(); Engine::IsAlive(windows))
        placed = windows->TransformScreenPositionToTopUI(placed, true);
    auto particle = pool->TakeOut(controller->m_Parent.lock(), placed, Engine::Quaternion::identity());
    // Gives up the strong reference so that the wait below does not keep the controller alive; the
    // rest needs only the locals `pool` and `particle`.
    controller.reset();
    auto shown = Engine::Tasks::Delay(PARTICLE_SECONDS, true, token);
    co_await shown;
    pool->Recycle(particle);
}

} // namespace Cogfront
