#pragma once

#include <type_traits>

#include "presentation/infobubbles/AInfoBubbleButton.h"
#include "presentation/infobubbles/RuntimeInfoBubbleDefinition.h"

namespace Vesk::InfoBubbles
{

/// A button showing an authored definition ("_BaseDefinition") with data set by code.
template <class TData> class BaseInfoBubbleButton : public AInfoBubbleButton
{
public:
    Engine::Ptr<InfoBubbleDefinition> m_BaseDefinition;
    /// The data handed to the bubble.
    TData Data{};

    /// A new run-time definition of the base definition and the data, when both are present.
    bool TryGetBubbleDefinition(Engine::Ptr<IInfoBubbleDefinition>& definition) override
    {
        definition = nullptr;
        if (m_BaseDefinition == nullptr || !IsPresent(Data))
            return false;
        definition = Engine::MakeObject<RuntimeInfoBubbleDefinition<TData>>(m_BaseDefinition, Data);
        return true;
    }

private:
    static bool IsPresent(const TData& data)
    {
        if constexpr (std::is_constructible_v<bool, const TData&>)
            return static_cast<bool>(data);
        else
            return true;
    }
};

} // namespace Vesk::InfoBubbles
