#pragma once

#include <type_traits>

#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/json/Json.h"
#include "platform/object/Object.h"
#include "utils/logic/BaseLogicNode.h"

namespace Vesk::Utils::Logic
{

/// A logic node that answers with the state of one other node.
template <class TLogicNode, class TLogicParams> class SingleLogicNode : public BaseLogicNode<>
{
    static_assert(std::is_base_of_v<BaseLogicNode<TLogicParams>, TLogicNode>,
                  "TLogicNode derives from BaseLogicNode<TLogicParams>");
    static_assert(std::is_base_of_v<LogicParams, TLogicParams>, "TLogicParams derives from LogicParams");

public:
    /// The node answered with.
    const Engine::Ptr<TLogicNode>& Logic() const { return m_Logic; }
    /// Sets the node answered with.
    void SetLogic(Engine::Ptr<TLogicNode> logic) { m_Logic = std::move(logic); }

    /// The state of the linked node for the same parameters; NullReferenceException when no node is linked (a
    /// configuration error of the asset).
    bool GetState(const Engine::Ptr<LogicParams>& logicParams) override
    {
        if (!m_Logic)
            throw Engine::NullReferenceException();
        return m_Logic->GetState(logicParams);
    }

    /// Reads the link "_Logic" from the asset file.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        BaseLogicNode<>::ReadFields(fields, context);
        context.ReadReference(fields, "_Logic", m_Logic);
    }

private:
    // Set in the definition asset.
    Engine::Ptr<TLogicNode> m_Logic;
};

} // namespace Vesk::Utils::Logic
