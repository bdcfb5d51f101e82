#include "gameplay/autoplay/AutoPlayer.h"

#include "core/events/IGlobalEventAggregator.h"
#include "core/globalmanager/AGame.h"
#include "currency/model/ACurrencyPocket.h"
#include "currency/model/ICurrencyManager.h"
#include "gameplay/autoplay/BuildPhasePlanner.h"
#include "gameplay/autoplay/HeadlessBoard.h"
#include "gameplay/currencies/CurrencyGlobalData.h"
#include "gameplay/dragging/DragManager.h"
#include "gameplay/grid/ASlotController.h"
#include "gameplay/grid/GridController.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/LevelSceneHandler.h"
#include "gameplay/levelstates/ALevelState.h"
#include "gameplay/levelstates/BuildLevelState.h"
#include "gameplay/levelstates/LevelStateController.h"
#include "gameplay/root/LevelEndedEvent.h"
#include "gameplay/shop/GearShopController.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Button.h"
#include "view/windows/WindowManager.h"

namespace Cogfront
{

using Vesk::Core::GlobalManager::AGame;

namespace
{
// Frames a build phase settles before the first move (the shop's offers grow into their slots), and after each drop.
constexpr int32_t kAutoPlaySettleFrames = 30;
constexpr int32_t kAutoPlayDropFrames = 10;
// Rerolls in one build phase at most, so coins are left for gears.
constexpr int32_t kAutoPlayRerollsPerPhase = 2;
// Frames between two presses of the battle button (the second one after the warning).
constexpr int32_t kAutoPlayPressFrames = 20;
constexpr int kAutoPlayFinger = 7;

int32_t AutoPlayRunCoins()
{
    Engine::Ptr<Vesk::CurrencySystem::ICurrencyManager> currencies;
    if (!AGame::TryGetService(currencies) || CurrencyGlobalData::RunCoins() == nullptr)
        return 0;
    const auto pocket = currencies->GetCurrencyPocket<int32_t>(CurrencyGlobalData::RunCoins());
    return pocket != nullptr ? pocket->Value() : 0;
}
} // namespace

AutoPlayer::AutoPlayer()
    : _levelEnded(Vesk::Core::Events::EventHandler<LevelEndedEvent>::Bind(this, &AutoPlayer::OnLevelEnded))
{
}

AutoPlayer::~AutoPlayer() = default;

void AutoPlayer::Initialize(std::shared_ptr<HeadlessBoard> board, bool idle)
{
    _board = std::move(board);
    _idle = idle;
}

void AutoPlayer::OnEnable()
{
    AGame::GlobalEventAggregator()->Register(_levelEnded);
    // After the input has moved its touches on at the end of the frame: a touch put down here is new to the next
    // frame's event system.
    if (Engine::Runtime* runtime = Engine::Runtime::Current())
        _hook = runtime->AddPhaseHook(Engine::FramePhase::EndOfFrame, [this] { Act(); }, 1);
}

void AutoPlayer::OnDisable()
{
    if (const auto events = AGame::GlobalEventAggregator())
        events->Unregister(_levelEnded);
    if (Engine::Runtime* runtime = Engine::Runtime::Current())
        runtime->RemovePhaseHook(_hook);
    _hook = {};
}

void AutoPlayer::OnLevelEnded(LevelEndedEvent& event)
{
    _results.push_back({event.Result, event.WaveIndex});
    _windowToClose = true;
}

void AutoPlayer::Act()
{
    if (_gesture)
    {
        if (!_gesture->Step())
        {
            _gesture.reset();
            _waitFrames = kAutoPlayDropFrames;
        }
        return;
    }
    if (_waitFrames > 0)
    {
        --_waitFrames;
        return;
    }
    if (_mayAct && !_mayAct())
        return;
    // The window may open once the mission has already closed (after a defeat): it is closed whenever it opens.
    if (_windowToClose && TryCloseAfterLevelWindow())
    {
        _windowToClose = false;
        return;
    }
    const auto levels = AGame::Service<LevelManager>();
    const auto handler = Engine::IsAlive(levels) ? levels->LevelSceneHandler() : nullptr;
    const auto states = Engine::IsAlive(handler) ? handler->LevelStateController() : nullptr;
    if (!Engine::IsAlive(states))
        return;
    const auto state = states->CurrentState();
    if (state != _seenState.lock())
    {
        _seenState = state;
        _framesInState = 0;
        _rerolls = 0;
        _battlePresses = 0;
    }
    ++_framesInState;
    switch (states->CurrentStateType())
    {
    case LevelStateType::Build:
        PlayBuildPhase(*handler);
        break;
    case LevelStateType::AfterLevel:
        _windowToClose = true;
        break;
    default:
        break;
    }
}

void AutoPlayer::PlayBuildPhase(const LevelSceneHandler& handler)
{
    if (_framesInState < kAutoPlaySettleFrames)
        return;
    const auto grid = handler.GridController();
    const auto shop = handler.GearShopController();
    const auto factory = handler.GearFactory();
    // A tutorial's drag constraint allows only its own drag, which is the tutorial's to play: the player makes none
    // of its own meanwhile, or it would try refused drags for ever instead of going on to the battle.
    const bool constrained = _board != nullptr && Engine::IsAlive(_board->DragManager()) &&
                             _board->DragManager()->DragConstraint() != nullptr;
    if (!_idle && !constrained && _board != nullptr && Engine::IsAlive(grid) && Engine::IsAlive(shop) &&
        Engine::IsAlive(factory))
    {
        if (const auto drag = BuildPhasePlanner::NextDrag(*grid, shop->ShopSlots(), *factory, AutoPlayRunCoins()))
        {
            _gesture.emplace(kAutoPlayFinger, _board->ScreenPositionOf(*drag->From),
                             _board->ScreenPositionOf(*drag->To));
            ++_dragCount;
            _gesture->Step();
            return;
        }
        if (Engine::IsAlive(m_RerollButton) && _rerolls < kAutoPlayRerollsPerPhase)
        {
            ++_rerolls;
            m_RerollButton->Press();
            _waitFrames = kAutoPlayDropFrames;
            return;
        }
    }
    const auto states = handler.LevelStateController();
    const auto build = Engine::IsAlive(states) ? states->BuildState() : nullptr;
    if (build == nullptr || !Engine::IsAlive(build->BattleButton()) ||
        _framesInState < kAutoPlaySettleFrames + _battlePresses * kAutoPlayPressFrames)
        return;
    ++_battlePresses;
    build->BattleButton()->Press();
}

bool AutoPlayer::TryCloseAfterLevelWindow()
{
    const auto windows = AGame::Service<Vesk::View::WindowManager>();
    if (!Engine::IsAlive(windows) || windows->OpenedWindows().empty())
        return false;
    windows->CloseWindow(windows->OpenedWindows().back());
    _waitFrames = kAutoPlayDropFrames;
    return true;
}

} // namespace Cogfront
