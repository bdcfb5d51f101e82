/*
 * Checks that parameters of a localized text are wrapped in rich-text modifiers one record at a
 * time. The fixture puts a text, its string event and the applier on one object, with a "{name}
 * has {count}" entry that reads "Ann has 3" when nothing is wrapped. One test drives the wrapping
 * by hand while the view is hidden, the other lets the shown view do it through refreshes.
 */
#include <gtest/gtest.h>

#include "platform/localization/Locale.h"
#include "platform/localization/LocalizationService.h"
#include "platform/localization/LocalizeStringEvent.h"
#include "platform/localization/StringTable.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Text.h"
#include "presentation/localization/LocalizedString.h"
#include "presentation/localization/LocalizedStringExtensions.h"
#include "presentation/localization/views/RichVariableParameterApplier.h"

namespace RichVariableParameterApplierTestSupport
{

using namespace Engine;
using namespace Vesk::Localization;
using namespace Vesk::Localization::Bridge::RichTextModifiers;

class RichVariableParameterApplierTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        auto english = MakeObject<Locale>("en");
        LocalizationService::AddLocale(english);
        auto table = MakeObject<StringTable>("Menu", "en");
        table->AddEntry({1, "Hello", "{name} has {count}"});
        LocalizationService::AddStringTable(table);
        LocalizationService::SetSelectedLocale(english);

        auto object = GameObject::Create("Label");
        label = object->AddComponent<Text>();
        event = object->AddComponent<LocalizeStringEvent>();
        auto reference = MakeObject<LocalizedString>("Menu/Hello");
        LocalizedStringExtensions::SetParameterValue<std::string>(*reference, "name", "Ann");
        LocalizedStringExtensions::SetParameterValue<int32_t>(*reference, "count", 3);
        event->SetStringReference(reference);
        applier = object->AddComponent<RichVariableParameterApplier>();
    }

    static std::vector<RichLocalizedStringParamRecord> Records()
    {
        // The unknown name stands first on purpose: an applier that stopped at it would never
        // reach the other two records.
        return {{"missing", {std::make_shared<StyleRichTextModifier>(FontStyles::Bold)}},
                {"name", {std::make_shared<StyleRichTextModifier>(FontStyles::Bold)}},
                {"count", {std::make_shared<PrefixSuffixRichTextModifier>("[", "]")}}};
    }

    Ptr<Text> label;
    Ptr<LocalizeStringEvent> event;
    Ptr<RichVariableParameterApplier> applier;
};

TEST_F(RichVariableParameterApplierTest, RecordsAreWrappedOnePerCallAndMissingNamesSkipped)
{
    // Must precede Setup: a shown view would wrap the records itself and leave nothing for the
    // calls below to count.
    applier->SetForceHidden(true);
    applier->Setup(event, Records());
    // The first call passes over "missing" and wraps name, the second finds name wrapped and takes
    // count, and the third has nothing left.
    EXPECT_TRUE(applier->TryApplyRichParameters());
    EXPECT_TRUE(applier->TryApplyRichParameters());
    EXPECT_FALSE(applier->TryApplyRichParameters());
    event->RefreshString();
    EXPECT_EQ(label->text(), "<b>Ann</b> has [3]");
}

TEST_F(RichVariableParameterApplierTest, WhileShownEachRefreshWrapsTheNextRecord)
{
    applier->Setup(event, Records());
    // Setup alone leads to the finished text, because the shown view goes on refreshing until both
    // known parameters are wrapped.
    EXPECT_EQ(label->text(), "<b>Ann</b> has [3]");
    // A plain value set over a wrapped one is wrapped again at the next refresh.
    LocalizedStringExtensions::SetParameterValue<std::string>(*event->StringReference(), "name", "Bo");
    event->RefreshString();
    EXPECT_EQ(label->text(), "<b>Bo</b> has [3]");
}

} // namespace RichVariableParameterApplierTestSupport
