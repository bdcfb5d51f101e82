#pragma once

#include "core/loader/ILoadFinalizer.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"
#include "view/screens/ScreenDefinition.h"

namespace Vesk::Loader
{

/// Finishes the start-up by changing to its screen (waiting for the screen manager to be registered).
class ScreenLoadFinalizer : public Engine::Object, public ILoadFinalizer, public Engine::IAssetFieldReader
{
public:
    /// A finalizer without screen (it answers false).
    ScreenLoadFinalizer() = default;
    /// A finalizer changing to `screen`.
    explicit ScreenLoadFinalizer(Engine::Ptr<Vesk::View::ScreenDefinition> screen) : m_Screen(std::move(screen)) {}

    /// The screen to change to (authored as "_Screen"), or null.
    const Engine::Ptr<Vesk::View::ScreenDefinition>& Screen() const { return m_Screen; }

    /// False without screen; else waits for the screen manager, awaits the change (whatever it answers), true.
    Engine::Task<bool> TryFinalizeLoad() override;

    /// Reads "_Screen"; an override calls the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Authored as "_Screen".
    Engine::Ptr<Vesk::View::ScreenDefinition> m_Screen;
};

} // namespace Vesk::Loader
