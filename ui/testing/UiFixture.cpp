/*
 * Runs the base content fixture's setup first, then registers the UI module and makes the tests'
 * module current.
 */
#include "ui/testing/UiFixture.h"

#include "platform/reflection/TypeRegistry.h"
#include "ui/UIModule.h"

namespace Vesk::UI::Testing
{

void UiFixture::SetUp()
{
    Data::Testing::ContentFixture::SetUp();
    auto& types = Engine::TypeRegistry::Global();
    RegisterUIModule(types, reboots);
    types.UseModule("tests");
}

} // namespace Vesk::UI::Testing
