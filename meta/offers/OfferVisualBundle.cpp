/*
 * Reads the look of an offer from authored data and merges a variant's changes into it. Both
 * ReadFields methods load their lists through ReadOfferVisualList, so broken entries are treated
 * alike. GetOverridenBundle builds new lists and leaves both the parent bundle and the override
 * untouched, which lets many variants share one parent.
 */
#include "meta/offers/OfferVisualBundle.h"

#include <algorithm>
#include <string>

#include "platform/assets/AssetLoadContext.h"
#include "presentation/localization/LocalizedStringJson.h"

namespace Cogfront
{
namespace
{

// An inline list of T objects, each read through its own fields; a null entry is reported and left out.
template <class T>
void ReadOfferVisualList(const Engine::Json& fields, std::string_view key, std::vector<Engine::Ptr<T>>& out,
                         Engine::AssetLoadContext& context)
{
    // Entries gather in a local list first, so a failed read leaves the caller's list as it was.
    std::vector<Engine::Ptr<T>> entries;
    const bool read = context.ReadArray(fields, key, [&entries, &context, key](const Engine::Json& element, int) {
        // Skipping closes the gap: a list of an object, a null and another object yields two
        // entries, so positions may differ from the authored ones.
        if (!element.is_object())
        {
            context.NonFatalError(key, "an entry that is no object is left out");
            return;
        }
        auto entry = Engine::MakeObject<T>();
        entry->ReadFields(element, context);
        entries.push_back(std::move(entry));
    });
    if (read)
        out = std::move(entries);
}

} // namespace

void SimpleOfferVisualBundleOverride::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_UseParentDecorators", m_UseParentDecorators);
    ReadOfferVisualList(fields, "_Decorators", m_Decorators, context);
    ReadOfferVisualList(fields, "_LocalizationParameters", m_LocalizationParameters, context);
}

OfferVisualBundle::OfferVisualBundle(LocalizedStringPtr nameLocalized, LocalizedStringPtr descriptionLocalized,
                                     Engine::Ptr<Engine::Sprite> icon, Vesk::Purchasing::ProductID additionalProductID,
                                     OfferDecoratorList decorators, LocalizationParamList localizationParameters)
    : m_NameLocalized(std::move(nameLocalized)), m_DescriptionLocalized(std::move(descriptionLocalized)),
      m_Icon(std::move(icon)), m_AdditionalProductID(std::move(additionalProductID)),
      m_Decorators(std::move(decorators)), m_LocalizationParameters(std::move(localizationParameters))
{
}

Engine::Ptr<OfferVisualBundle> OfferVisualBundle::GetCopy() const
{
    return Engine::MakeObject<OfferVisualBundle>(m_NameLocalized, m_DescriptionLocalized, m_Icon, m_AdditionalProductID,
                                                 m_Decorators, m_LocalizationParameters);
}

Engine::Ptr<OfferVisualBundle>
OfferVisualBundle::GetOverridenBundle(const Engine::Ptr<SimpleOfferVisualBundleOverride>& bundleOverride) const
{
    if (!bundleOverride)
        return GetCopy();
    OfferDecoratorList decorators;
    // Decorators are compared by pointer, so only the same shared object counts as a repeat. With
    // parent A, B and override B, C the result is A, B, C when the parent's are used, and B, C
    // otherwise.
    const auto addDecorator = [&decorators](const Engine::Ptr<OfferDecoratorConfig>& decorator) {
        if (std::find(decorators.begin(), decorators.end(), decorator) == decorators.end())
            decorators.push_back(decorator);
    };
    if (bundleOverride->m_UseParentDecorators)
        std::for_each(m_Decorators.begin(), m_Decorators.end(), addDecorator);
    std::for_each(bundleOverride->m_Decorators.begin(), bundleOverride->m_Decorators.end(), addDecorator);

    LocalizationParamList parameters;
    // The pointer comparison also matches two nulls, so at most one null entry is kept, and the
    // checks after it keep Equals from running on null.
    const auto addParameter = [&parameters](const Engine::Ptr<LocalizationParamPreset>& parameter) {
        const bool present = std::any_of(parameters.begin(), parameters.end(), [&parameter](const auto& kept) {
            return kept == parameter || (kept && parameter && kept->Equals(*parameter));
        });
        if (!present)
            parameters.push_back(parameter);
    };
    // The parent's parameters go in first, which is what lets them win over the override's. They
    // are added whatever m_UseParentDecorators says, since that switch covers decorators alone.
    std::for_each(m_LocalizationParameters.begin(), m_LocalizationParameters.end(), addParameter);
    std::for_each(bundleOverride->m_LocalizationParameters.begin(), bundleOverride->m_LocalizationParameters.end(),
                  addParameter);
    // Name, description, icon and product come from this bundle because the override has no fields
    // for them.
    return Engine::MakeObject<OfferVisualBundle>(m_NameLocalized, m_DescriptionLocalized, m_Icon, m_AdditionalProductID,
                                                 std::move(decorators), std::move(parameters));
}

void OfferVisualBundle::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    Vesk::Localization::LocalizedStringJson::Read(fields, "_NameLocalized", context, m_NameLocalized);
    Vesk::Localization::LocalizedStringJson::Read(fields, "_DescriptionLocalized", context, m_DescriptionLocalized);
    Vesk::Purchasing::ProductID::Read(fields, "_AdditionalProductID", context, m_AdditionalProductID);
    ReadOfferVisualList(fields, "_Decorators", m_Decorators, context);
    ReadOfferVisualList(fields, "_LocalizationParameters", m_LocalizationParameters, context);
}

} // namespace Cogfront
