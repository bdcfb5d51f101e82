#pragma once

#include <string>

#include "platform/object/Object.h"

namespace Vesk::NewsSystem
{

class NewsInstance;

/// What the news detail window is opened with: the item, where it was opened from and whether it popped up.
struct NewsDetailWindowContext
{
    Engine::Ptr<NewsInstance> News;
    std::string Location;
    bool IsPopup = false;
};

} // namespace Vesk::NewsSystem
