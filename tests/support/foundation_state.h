#pragma once
// The foundation's process-wide state, put back by TestWorld around every test of a program that
// links the foundation: the data manager's records, the record and item events, the game-state
// event and the save file name.
#include "foundation/data/data_manager.h"
#include "foundation/items/item_datas.h"
#include "foundation/records/user_data_base.h"
#include "foundation/state/game_state_manager.h"
#include "tests/support/test_world.h"

namespace testing_support {

inline const ResetBetweenTests kFoundationState{[] {
    DataManager::GameData.reset();
    DataManager::GameConfig.reset();
    DataManager::UserData.reset();
    DataManager::IsLoaded = false;
    DataManager::OnLoaded.Clear();
    Base::DataManagerBase::SAVEFILE = "game";
    Base::UserDataBase::OnVIPChanged.Clear();
    Base::UserDataBase::OnRemovedAdsChanged.Clear();
    Base::UserDataBase::OnSoftCurrencyChanged.Clear();
    Base::UserDataBase::OnHardCurrencyChanged.Clear();
    Base::ItemDatas<Base::ItemData>::OnChanged.Clear();
    Base::GameStateManager::OnGameStateChanged.Clear();
}};

}  // namespace testing_support
