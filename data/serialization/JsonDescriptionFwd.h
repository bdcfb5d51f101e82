#pragma once

// Lets a saved class declare its JSON description without the serializer's headers:
//     static void DescribeJson(Vesk::Serialization::JsonDescription<MySave>& json);
// and define it where data/serialization/JsonSerializer.h is included.

namespace Vesk::Serialization
{
template <class T> class JsonDescription;
}
