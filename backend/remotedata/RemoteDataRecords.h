#pragma once

#include <string>

#include "data/serialization/JsonDescription.h"

namespace Vesk::RemoteData
{

/// A key and its value, as remote data lists them.
struct RemoteKeyValuePair
{
    std::string key;
    std::string value;

    const std::string& Key() const { return key; }
    const std::string& Value() const { return value; }

    static void DescribeJson(Serialization::JsonDescription<RemoteKeyValuePair>& json)
    {
        json.Member("key", &RemoteKeyValuePair::key);
        json.Member("value", &RemoteKeyValuePair::value);
    }
};

/// A switch set per platform; the game is built for Android, so the Android value is the one read.
struct PlatformDependentBool
{
    bool _androidValue = false;
    bool _iosValue = false;
    bool _otherValue = false;

    bool Value() const { return _androidValue; }

    static void DescribeJson(Serialization::JsonDescription<PlatformDependentBool>& json)
    {
        json.Member("_androidValue", &PlatformDependentBool::_androidValue);
        json.Member("_iosValue", &PlatformDependentBool::_iosValue);
        json.Member("_otherValue", &PlatformDependentBool::_otherValue);
    }
};

} // namespace Vesk::RemoteData
