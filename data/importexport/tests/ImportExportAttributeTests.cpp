/*
 * Checks that the constructors of the JSON and TSV attributes store their arguments and leave the
 * other settings at their defaults. Six attributes are built, three per class, and a table pairs
 * each with its expected values; one loop then compares them through the shared base class.
 * JsonType, which the base lacks, is checked afterwards.
 */
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "data/importexport/JsonImportExportAttribute.h"
#include "data/importexport/TSVImportExportAttribute.h"

namespace ImportExportAttributeTests
{

using namespace Vesk::Serialization::ImportExport;
using JSON::JsonImportExportAttribute;
using TabSeparatedValues::TSVImportExportAttribute;

struct Expected
{
    const char* name;
    // A reference, so both attribute classes fit one table without slicing; the attribute must
    // outlive the row.
    const AImportExportAttribute& attribute;
    float textAreaLines;
    bool hideOriginalField;
    ImportMethod importMethod;
};

TEST(ImportExportAttributeTest, ConstructorsSetWhatTheyAreGivenAndLeaveTheRestAtTheDefaults)
{
    const JsonImportExportAttribute jsonDefaults;
    const JsonImportExportAttribute jsonMethod(ImportMethod::Populate);
    // Each argument differs from its default, such as 5 lines against 20, so an ignored one would
    // show.
    const JsonImportExportAttribute jsonAll(typeid(std::vector<int>), 5.0f, true, ImportMethod::Populate);
    const TSVImportExportAttribute tsvDefaults;
    const TSVImportExportAttribute tsvMethod(ImportMethod::Populate);
    const TSVImportExportAttribute tsvAll(8.0f, true, ImportMethod::Populate);
    const Expected cases[] = {
        {"json defaults", jsonDefaults, 20.0f, false, ImportMethod::Overwrite},
        {"json method", jsonMethod, 20.0f, false, ImportMethod::Populate},
        {"json all", jsonAll, 5.0f, true, ImportMethod::Populate},
        {"tsv defaults", tsvDefaults, 20.0f, false, ImportMethod::Overwrite},
        {"tsv method", tsvMethod, 20.0f, false, ImportMethod::Populate},
        {"tsv all", tsvAll, 8.0f, true, ImportMethod::Populate},
    };
    for (const Expected& item : cases)
    {
        EXPECT_EQ(item.attribute.TextAreaLines, item.textAreaLines) << item.name;
        EXPECT_EQ(item.attribute.HideOriginalField, item.hideOriginalField) << item.name;
        EXPECT_EQ(item.attribute.ImportMethod, item.importMethod) << item.name;
        EXPECT_FALSE(item.attribute.Expanded) << item.name;
    }
    EXPECT_FALSE(jsonDefaults.JsonType.has_value());
    EXPECT_FALSE(jsonMethod.JsonType.has_value());
    // An empty optional never equals a type_index, so this also proves that JsonType is set.
    EXPECT_EQ(jsonAll.JsonType, std::type_index(typeid(std::vector<int>)));
}

} // namespace ImportExportAttributeTests
