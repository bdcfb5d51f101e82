#pragma once

#include <string>
#include <vector>

#include "data/saving/dirty/AJsonSaveObjectDirty.h"
#include "data/serialization/JsonDescriptionFwd.h"

namespace Vesk::Purchasing
{

/// The transaction IDs of the purchases the manager has awarded, so that a delivery of one again (a restore, a
/// restart before the store heard of the completion) is completed without awarding it twice.
class AwardedTransactionsSaveData final : public Saving::Dirty::AJsonSaveObjectDirty
{
public:
    std::vector<std::string> TransactionIDs;

    void WriteDefaults() override { TransactionIDs.clear(); }

    static void DescribeJson(Serialization::JsonDescription<AwardedTransactionsSaveData>& json);
};

} // namespace Vesk::Purchasing
