#pragma once

#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/tasks/Task.h"

namespace Vesk::View
{
class WindowDefinition;
} // namespace Vesk::View

namespace Vesk::DeepLinking
{

/// One step of bringing the app into a state where a link's action makes sense.
class AAppStatePreparer : public Engine::Object, public Engine::IAssetFieldReader
{
public:
    /// False ends the action without its steps.
    virtual Engine::Task<bool> TryPrepareState() = 0;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// The preparers of an action, run in order until one fails.
class AppStatePrepareSetup : public Engine::ScriptableObject
{
public:
    const std::vector<Engine::Ptr<AAppStatePreparer>>& Preparers() const { return m_Preparers; }
    void SetPreparers(std::vector<Engine::Ptr<AAppStatePreparer>> preparers) { m_Preparers = std::move(preparers); }

    /// True when every preparer succeeded (or there is none); stops at the first that fails.
    Engine::Task<bool> TryPrepareState();
    /// For authors: prepares, then opens `window` when given and logs "App state preparer test: Prepare", or logs
    /// "App state preparer test: Canceled".
    void Test(Engine::Ptr<Vesk::View::WindowDefinition> window);

    /// Reads "_Preparers" (inline, by type).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    std::vector<Engine::Ptr<AAppStatePreparer>> m_Preparers;
};

} // namespace Vesk::DeepLinking
