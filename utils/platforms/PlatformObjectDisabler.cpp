/*
 * Sets the active state of its own object from four switches and the running platform. `Start` and
 * `OnEnable` both lead to `Apply`, which acts on Android, iOS and the web and leaves the object
 * alone elsewhere.
 */
#include "utils/platforms/PlatformObjectDisabler.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/runtime/Application.h"
#include "platform/scene/GameObject.h"

namespace Vesk::Utils
{

namespace
{

// The platforms whose builds are released to players, and so the ones the switches are about.
bool IsSwitchedPlatform(Engine::RuntimePlatform platform)
{
    return platform == Engine::RuntimePlatform::Android || platform == Engine::RuntimePlatform::IPhonePlayer ||
           platform == Engine::RuntimePlatform::WebGLPlayer;
}

} // namespace

// The release switch counts on each of the three platforms, a platform's own switch on that one
// alone: on Android with just `m_DisableInIos` set the answer is false.
bool PlatformObjectDisabler::IsDisabledOnCurrentPlatform() const
{
    switch (Engine::Application::platform())
    {
    case Engine::RuntimePlatform::Android:
        return m_DisableInAndroid || m_DisableInRelease;
    case Engine::RuntimePlatform::IPhonePlayer:
        return m_DisableInIos || m_DisableInRelease;
    case Engine::RuntimePlatform::WebGLPlayer:
        return m_DisableInWebGL || m_DisableInRelease;
    default:
        return false;
    }
}

void PlatformObjectDisabler::SetSwitches(bool disableInIos, bool disableInAndroid, bool disableInWebGL,
                                         bool disableInRelease)
{
    m_DisableInIos = disableInIos;
    m_DisableInAndroid = disableInAndroid;
    m_DisableInWebGL = disableInWebGL;
    m_DisableInRelease = disableInRelease;
}

void PlatformObjectDisabler::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_DisableInIos", m_DisableInIos);
    context.Read(fields, "_DisableInAndroid", m_DisableInAndroid);
    context.Read(fields, "_DisableInWebGL", m_DisableInWebGL);
    context.Read(fields, "_DisableInRelease", m_DisableInRelease);
}

void PlatformObjectDisabler::Apply()
{
    // The guard matters because false from `IsDisabledOnCurrentPlatform` means "activate" here:
    // without it, an object kept inactive on purpose would be switched on for desktop. A platform
    // added to that switch must be added to `IsSwitchedPlatform` too.
    if (IsSwitchedPlatform(Engine::Application::platform()))
        gameObject()->SetActive(!IsDisabledOnCurrentPlatform());
}

} // namespace Vesk::Utils
