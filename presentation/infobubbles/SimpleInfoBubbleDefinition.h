#pragma once

#include "presentation/infobubbles/InfoBubbleDefinition.h"
#include "presentation/localization/LocalizedString.h"

namespace Vesk::InfoBubbles
{

/// A bubble with a localized title and description.
class SimpleInfoBubbleDefinition : public InfoBubbleDefinition
{
public:
    /// Also reads "_Title" and "_Description", each a term "Table/Entry".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    Engine::Ptr<Localization::LocalizedString> m_Title;
    Engine::Ptr<Localization::LocalizedString> m_Description;
};

} // namespace Vesk::InfoBubbles
