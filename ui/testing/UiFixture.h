#pragma once

#include "data/testing/ContentFixture.h"

namespace Vesk::UI::Testing
{

/// An engine per test with every module up to the UI registered, a content folder with its asset database, and
/// the tests' own module "Tests" current for their types.
class UiFixture : public Data::Testing::ContentFixture
{
protected:
    void SetUp() override;
};

} // namespace Vesk::UI::Testing
