/*
 * Describes the save's JSON form: one list under the key "TransactionIDs", which must stay
 * unchanged for existing saves to be read.
 */
#include "purchasing/iap/AwardedTransactionsSaveData.h"

#include "data/serialization/JsonSerializer.h"

namespace Vesk::Purchasing
{

void AwardedTransactionsSaveData::DescribeJson(Serialization::JsonDescription<AwardedTransactionsSaveData>& json)
{
    json.Member("TransactionIDs", &AwardedTransactionsSaveData::TransactionIDs).Replace();
}

} // namespace Vesk::Purchasing
