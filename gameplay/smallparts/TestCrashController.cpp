/*
 * Raises a test error once a press has lasted long enough. Pressing starts a coroutine, releasing
 * stops it, and a coroutine that runs to its end calls TestCrash, which queues the message and the
 * exception for the end of the frame.
 */
#include "gameplay/smallparts/TestCrashController.h"

#include "core/extensions/MonoBehaviourExtensions.h"
#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "utils/platforms/AndroidToast.h"

namespace Cogfront
{

void TestCrashController::OnPointerDown(Engine::PointerEventData&)
{
    // A second press without a release restarts the wait, so two waits never run side by side.
    StopPress();
    _pressRoutine = StartCoroutine(PressRoutine(m_RequiredPressDuration));
}

void TestCrashController::OnPointerUp(Engine::PointerEventData&) { StopPress(); }

void TestCrashController::StopPress()
{
    if (_pressRoutine != nullptr)
        StopCoroutine(_pressRoutine);
    _pressRoutine.reset();
}

// Static and given the duration by value, so changing the duration during a press affects the next
// press only.
Engine::IEnumerator TestCrashController::PressRoutine(float seconds)
{
    co_yield Engine::WaitForSeconds(seconds);
    co_yield nullptr;
    TestCrash();
}

void TestCrashController::TestCrash()
{
    const auto root = Vesk::Core::GlobalManager::AGame::Instance();
    if (!Engine::IsAlive(root))
    {
        VDEBUG_LOG_ERROR("[TestCrashController] No game root to raise the test error on");
        return;
    }
    // The exception is thrown from a callback run on the game root, not inside the press
    // coroutine.
    Vesk::Core::ExtensionMethods::MonoBehaviourExtensions::InvokeOnEndOfFrame(root, [] {
        Vesk::Utils::AndroidToast::ShowMessage(TEST_CRASH_MESSAGE);
        throw Engine::Exception(TEST_EXCEPTION_MESSAGE);
    });
}

void TestCrashController::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadNonNegative(fields, "_RequiredPressDuration", m_RequiredPressDuration);
}

} // namespace Cogfront
