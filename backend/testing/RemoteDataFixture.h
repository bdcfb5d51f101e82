#pragma once

#include <string>
#include <vector>

#include "backend/remotedata/DataParserDefinitionsProvider.h"
#include "backend/remotedata/RemoteDataHolder.h"
#include "backend/remotedata/RemoteDataManager.h"
#include "core/globalmanager/AGame.h"
#include "core/globalmanager/DefaultGame.h"
#include "data/testing/ContentFixture.h"

namespace Vesk::RemoteData::Testing
{

/// A root whose first start of the installed version the test sets.
class FirstOpenGame final : public Core::GlobalManager::DefaultGame
{
public:
    bool FirstOpen = false;
    bool IsFirstOpenInCurrentVersion() override { return FirstOpen; }
};

/// A content folder whose global data lists the parsers' provider (set to `parsers`, holding `holder`), the core,
/// data and backend types registered, the shared serializer over loaded global data, and a game root. Tests add
/// parsers and make a remote data service on an object of their own.
class RemoteDataFixture : public Data::Testing::ContentFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// A remote data service on a new object (its load not started).
    Engine::Ptr<RemoteDataManager> CreateManager();
    /// Steps until the task completes, at most `frames` frames; answers whether it completed.
    template <class TaskType> bool StepUntilDone(const TaskType& task, int frames = 1000)
    {
        for (int frame = 0; frame < frames && !task.IsCompleted(); ++frame)
            Step();
        return task.IsCompleted();
    }

    Engine::Ptr<RemoteDataHolder> holder;
    Engine::Ptr<DataParserDefinitionsProvider> parsers;
    Engine::Ptr<FirstOpenGame> game;
};

} // namespace Vesk::RemoteData::Testing
