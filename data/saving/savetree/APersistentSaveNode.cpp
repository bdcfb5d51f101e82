#include "data/saving/savetree/APersistentSaveNode.h"

#include "data/serialization/JsonSerializer.h"

namespace Vesk::Saving::SaveTree
{

void APersistentSaveNode::DescribeJson(Serialization::JsonDescription<APersistentSaveNode>& /*json*/) {}

} // namespace Vesk::Saving::SaveTree
