#include "liveops/news/NewsSO.h"

#include "data/serialization/JsonDescription.h"

namespace Vesk::NewsSystem
{

void NewsSO::DescribeJson(Serialization::JsonDescription<NewsSO>& json)
{
    json.Base<APersistentVariableSaveObjectDirty>();
    // Replace: a read history must not keep entries of the defaults.
    json.Member("ActionCompletedNews", &NewsSO::_actionCompletedNews).Replace();
    json.Member("OpenedNews", &NewsSO::_openedNews).Replace();
}

} // namespace Vesk::NewsSystem
