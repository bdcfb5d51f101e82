/*
 * Shows a title and a description with named parameters filled in. Each label gets its own copy of
 * the authored text, then the parameters, then one refresh that builds the final string.
 */
#include "presentation/infobubbles/UniversalInfoBubbleController.h"

#include "presentation/infobubbles/InfoBubbleLabels.h"
#include "presentation/localization/LocalizeStringEventExtensions.h"

namespace Vesk::InfoBubbles
{

namespace
{

// Carries over the table, the entry, the fallback and the existing named values. The copy has its
// own set of names, so adding one to it leaves the source's count as it was.
Engine::Ptr<Localization::LocalizedString> CopyOf(const Engine::Ptr<Localization::LocalizedString>& source)
{
    if (source == nullptr)
        return nullptr;
    auto copy =
        Engine::MakeObject<Localization::LocalizedString>(source->tableReference(), source->tableEntryReference());
    copy->SetFallbackValue(source->fallbackValue());
    for (const std::string& name : source->Keys())
        copy->Add(name, source->Find(name));
    return copy;
}

void ShowWithParameters(const Engine::Ptr<Engine::LocalizeStringEvent>& localize,
                        const Engine::Ptr<Localization::LocalizedString>& text,
                        const Engine::Ptr<UniversalInfoBubbleData>& data)
{
    InfoBubbleLabels::ShowReference(localize, CopyOf(text));
    // The parameters go into the reference the label now holds, so a label that is gone or holds
    // no reference has nothing to fill.
    if (!Engine::IsAlive(localize.get()) || localize->StringReference() == nullptr)
        return;
    if (data != nullptr)
        for (const auto& [key, value] : *data->Parameters())
            Localization::LocalizeStringEventExtensions::SetParameterValue<std::string>(*localize, key, value, false);
    localize->RefreshString();
}

} // namespace

void UniversalInfoBubbleController::SetDefinition(const Engine::Ptr<UniversalInfoBubbleDefinition>& definition)
{
    const auto& base = definition->BaseDefinition();
    ShowWithParameters(m_Title, base != nullptr ? base->m_Title : nullptr, definition->Data());
    ShowWithParameters(m_Description, base != nullptr ? base->m_Description : nullptr, definition->Data());
}

} // namespace Vesk::InfoBubbles
