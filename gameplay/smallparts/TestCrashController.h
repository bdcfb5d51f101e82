#pragma once

#include "platform/scene/Coroutine.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/ui/events/EventInterfaces.h"

namespace Cogfront
{

/// A hidden control for checking crash reports: held long enough, it raises a test error.
class TestCrashController : public Engine::MonoBehaviour,
                            public Engine::IPointerDownHandler,
                            public Engine::IPointerUpHandler,
                            public Engine::IAssetFieldReader
{
public:
    /// The message shown on the device before the error.
    static constexpr const char* TEST_CRASH_MESSAGE = "Test Crash Invoked";
    /// The error's message.
    static constexpr const char* TEST_EXCEPTION_MESSAGE = "Test Exception";

    /// Starts the wait of `_RequiredPressDuration` seconds of game time and one frame.
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    /// Stops the wait.
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    /// At the end of this frame, on the root object: the device message, then the error (which the engine logs).
    static void TestCrash();

    void SetRequiredPressDuration(float seconds) { m_RequiredPressDuration = seconds; }

    /// Reads "_RequiredPressDuration" (not negative).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    static Engine::IEnumerator PressRoutine(float seconds);
    void StopPress();

    float m_RequiredPressDuration = 3.0f;
    Engine::Ptr<Engine::Coroutine> _pressRoutine;
};

} // namespace Cogfront
