#include "ui/testing/UiFixture.h"

#include "platform/reflection/TypeRegistry.h"
#include "progression/ProgressionModule.h"
#include "ui/UIModule.h"
#include "utils/UtilsModule.h"
#include "view/ViewModule.h"

namespace Vesk::UI::Testing
{

void UiFixture::SetUp()
{
    Data::Testing::ContentFixture::SetUp();
    auto& types = Engine::TypeRegistry::Global();
    Utils::RegisterUtilsModule(types, reboots);
    View::RegisterViewModule(types, reboots);
    Progression::RegisterProgressionModule(types, reboots);
    RegisterUIModule(types, reboots);
    types.UseModule("tests");
}

} // namespace Vesk::UI::Testing
