#pragma once

#include "core/loader/ILoadable.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/localization/LocalizationService.h"
#include "platform/object/Object.h"

namespace Vesk::Localization
{

/// The start-up load item of localization: runs the localization service's start-up with this build's preload
/// behaviour and reports its progress. A failed start-up is logged and the load still completes, so the game
/// starts with the texts it can find.
class LocalizationPreloader : public Engine::Object, public Loader::ILoadable, public Engine::IAssetFieldReader
{
public:
    /// Reads "_WebGLPreloadBehavior" and "_MobilePreloadBehavior" (the behaviours' numbers, 0 to 3).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    /// Sets the preload behaviour, switches synchronous start-up off and waits a frame at a time for the
    /// service's start-up, reporting its progress after each waited frame.
    Engine::Task<> Load(Loader::LoadProgressCallback progress) override;

    /// The behaviour used on the web (kept for authored data; this build does not use it).
    Engine::PreloadBehavior m_WebGLPreloadBehavior = Engine::PreloadBehavior::PreloadSelectedLocaleAndFallbacks;
    /// The behaviour this build uses.
    Engine::PreloadBehavior m_MobilePreloadBehavior = Engine::PreloadBehavior::PreloadSelectedLocale;
};

} // namespace Vesk::Localization
