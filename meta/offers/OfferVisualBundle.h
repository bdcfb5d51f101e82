#pragma once

#include <vector>

#include "meta/offers/LocalizationParamPreset.h"
#include "meta/offers/decorators/OfferDecoratorDefinition.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"
#include "presentation/localization/LocalizedString.h"
#include "purchasing/iap/ProductID.h"

namespace Engine
{
class Sprite;
} // namespace Engine

namespace Cogfront
{

using OfferDecoratorList = std::vector<Engine::Ptr<OfferDecoratorConfig>>;
using LocalizationParamList = std::vector<Engine::Ptr<LocalizationParamPreset>>;

/// What a variant changes of its parent's look: its decorators (added to the parent's or replacing them) and its
/// text parameters (added to the parent's).
class SimpleOfferVisualBundleOverride final : public Engine::Object, public Engine::IAssetFieldReader
{
public:
    /// Reads "_UseParentDecorators", "_Decorators" and "_LocalizationParameters" (inline entries).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    bool m_UseParentDecorators = false;
    OfferDecoratorList m_Decorators;
    LocalizationParamList m_LocalizationParameters;
};

/// The look of an offer: name, description, icon, decorations and the named values inserted into its texts.
class OfferVisualBundle final : public Engine::Object, public Engine::IAssetFieldReader
{
public:
    using LocalizedStringPtr = Engine::Ptr<Vesk::Localization::LocalizedString>;

    OfferVisualBundle() = default;
    OfferVisualBundle(LocalizedStringPtr nameLocalized, LocalizedStringPtr descriptionLocalized,
                      Engine::Ptr<Engine::Sprite> icon, Vesk::Purchasing::ProductID additionalProductID,
                      OfferDecoratorList decorators, LocalizationParamList localizationParameters);

    const LocalizedStringPtr& NameLocalized() const { return m_NameLocalized; }
    const LocalizedStringPtr& DescriptionLocalized() const { return m_DescriptionLocalized; }
    const Engine::Ptr<Engine::Sprite>& Icon() const { return m_Icon; }
    const Vesk::Purchasing::ProductID& AdditionalProductID() const { return m_AdditionalProductID; }
    const OfferDecoratorList& Decorators() const { return m_Decorators; }
    const LocalizationParamList& LocalizationParameters() const { return m_LocalizationParameters; }

    /// A new bundle of the same six values (the lists are copied, their entries shared).
    Engine::Ptr<OfferVisualBundle> GetCopy() const;
    /// A new bundle with this one's name, description, icon and product; the decorators are this bundle's then the
    /// override's (repeats left out) when the override uses the parent's, else the override's alone; the parameters
    /// are this bundle's then the override's whose key is not present yet, so a parent's key wins. No override gives
    /// a copy.
    Engine::Ptr<OfferVisualBundle>
    GetOverridenBundle(const Engine::Ptr<SimpleOfferVisualBundleOverride>& bundleOverride) const;

    /// Reads "_NameLocalized", "_DescriptionLocalized", "_AdditionalProductID", "_Decorators" and
    /// "_LocalizationParameters" (inline entries); the icon is a picture set in code.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    LocalizedStringPtr m_NameLocalized;
    LocalizedStringPtr m_DescriptionLocalized;
    Engine::Ptr<Engine::Sprite> m_Icon;
    Vesk::Purchasing::ProductID m_AdditionalProductID;
    OfferDecoratorList m_Decorators;
    LocalizationParamList m_LocalizationParameters;
};

} // namespace Cogfront
