/*
 * Checks how much of the screen's safe area is left when space is reserved for a banner at the
 * bottom. The fixture fixes the screen values, and the test reads the area without advert
 * settings, with them, and with the reservation turned off.
 */
#include <gtest/gtest.h>

#include "adverts/AdvertsModule.h"
#include "adverts/core/AdvertsGlobalData.h"
#include "adverts/core/SafeAreaWithSmartBanner.h"
#include "data/globaldata/GlobalData.h"
#include "data/globaldata/GlobalDataRecord.h"
#include "data/testing/ContentFixture.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"

namespace Vesk::Adverts::SafeAreaTests
{
namespace
{

/// Lets the test read the area the controller fits to.
class OpenSafeArea : public SafeAreaWithSmartBanner
{
public:
    using SafeAreaWithSmartBanner::GetSafeArea;
};

class SafeAreaWithSmartBannerTest : public Data::Testing::ContentFixture
{
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        RegisterAdvertsModule(Engine::TypeRegistry::Global(), reboots);
        // Density, resolution and safe area are all fixed, so the expected rectangles do not
        // depend on the machine that runs the test.
        Engine::Screen::SetDpi(480.0f);
        Engine::Screen::SetResolution(1080, 1920);
        Engine::Screen::SetSafeArea(Engine::Rect(0.0f, 60.0f, 1080.0f, 1800.0f));
    }
};

TEST_F(SafeAreaWithSmartBannerTest, TheLowerEdgeRisesByTheNormalBannerOnlyWhenTheSettingsReserveSpace)
{
    auto area = Engine::GameObject::Create("Safe area")->AddComponent<OpenSafeArea>();
    EXPECT_EQ(area->GetSafeArea(), Engine::Rect(0.0f, 60.0f, 1080.0f, 1800.0f)) << "no advert settings";

    // The global data must list an entry for the settings type before an override can be attached
    // to it. The asset reference stays empty because the override below supplies the object.
    Write("GlobalData.json", R"({"$type": "Vesk.Data.GlobalData", "_RegisteredScriptableObjects": [{"_Type": )"
                             R"({"_ClassRef": ")" +
                                 ClassRef(typeid(AdvertsGlobalData)) +
                                 R"("}, "_BaseTypes": [], "_AssetReference": ""}]})");
    database->LoadAll();
    auto settings = Engine::MakeObject<AdvertsGlobalData>();
    Data::GlobalData::Instance()->RegisteredScriptableObjects().front()->SetRuntimeOverride(settings);
    ASSERT_TRUE(AdvertsGlobalData::HasInstance());
    // The bottom rises from 60 to 210, which is 150 pixels, and the height falls by the same 150,
    // from 1800 to 1650. The top edge therefore stays at 1860.
    EXPECT_EQ(area->GetSafeArea(), Engine::Rect(0.0f, 210.0f, 1080.0f, 1650.0f));

    // The same area object answers differently after this change, so the settings are read at each
    // call and not kept from the first.
    settings->SetReserveSpaceForBanner(false);
    EXPECT_EQ(area->GetSafeArea(), Engine::Rect(0.0f, 60.0f, 1080.0f, 1800.0f));
}

} // namespace
} // namespace Vesk::Adverts::SafeAreaTests
