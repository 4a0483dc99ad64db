#pragma once
// The global data manager: builds the tuning and player records from the editor's template at
// start-up, lets the data file replace them when one exists, does the version bookkeeping and
// announces the load. It also answers the splash's two start-up questions: is a forced update due,
// and is this build in store review. The data file is read only; Save() re-links the records in
// memory. The records belong to the run of the registered manager: they are dropped with it.
#include <memory>

#include "foundation/data/data_manager_base.h"
#include "foundation/records/game_data.h"
#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

class DataManager : public Base::DataManagerBase {
public:
    // Editor data: this build's bundle version and the record template.
    int bundleVersion = 0;
    std::shared_ptr<::GameData> gameData = std::make_shared<::GameData>();
    // Raised after every load pass.
    engine::Event<> onLoadCompleted;

    inline static engine::Ref<DataManager> instance;
    // The records in use; absent until the first load.
    inline static std::shared_ptr<::GameData> GameData;
    inline static std::shared_ptr<::GameConfig> GameConfig;
    inline static std::shared_ptr<::UserData> UserData;
    inline static bool IsLoaded = false;
    inline static engine::Event<> OnLoaded;

    static int BundleVersion();

    // The splash's load step: runs the manager's load sequence to its end, or ends at once without one.
    static engine::Routine DOLoad();
    // The load sequence: everything in its first step, then one frame.
    engine::Routine Load();
    static engine::Routine WaitDataLoaded();
    static void Save();
    static bool IsForceUpdate();
    static bool InReview();
    void ResetData();
    static int SoftCurrencyByReward();

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;
};
