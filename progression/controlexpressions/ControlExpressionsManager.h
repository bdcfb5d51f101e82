#pragma once

#include <string>
#include <vector>

#include "core/loader/ALoadableServiceManager.h"
#include "platform/assets/ScriptableObject.h"
#include "progression/controlexpressions/AControlExpressionAction.h"
#include "progression/controlexpressions/IControlExpressionHandler.h"

namespace Vesk::ControlExpressions
{

/// The service that turns command texts (control expressions) into actions through an ordered list of handlers.
class ControlExpressionsManager : public Vesk::Loader::ALoadableServiceManager<ControlExpressionsManager>,
                                  public Engine::IAssetFieldReader
{
public:
    /// The action built by the first handler that can handle `command`; false and null when none can, or when that
    /// handler builds none.
    bool TryGetExpressionAction(const std::string& command, Engine::Ptr<AControlExpressionAction>& action);

    /// The handlers in the order they are asked (authored as "_Handlers", each stored with its type).
    const std::vector<Engine::Ptr<IControlExpressionHandler>>& Handlers() const { return m_Handlers; }
    /// Replaces the handlers.
    void SetHandlers(std::vector<Engine::Ptr<IControlExpressionHandler>> handlers) { m_Handlers = std::move(handlers); }

    /// Reads "_Handlers".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Nothing to prepare: completes at once.
    Engine::Task<> LoadRoutine(Vesk::Loader::LoadProgressCallback progress) override;

    /// Authored as "_Handlers".
    std::vector<Engine::Ptr<IControlExpressionHandler>> m_Handlers;
};

} // namespace Vesk::ControlExpressions
