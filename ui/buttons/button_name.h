/*
 * Defines the button commands as numbered values and gives each one its text form. ButtonEvents
 * refers to a command by the enum value, while ButtonManager reads it as text from its entries and
 * parses that text through the table at the end. A new command therefore needs both an enumerator
 * and a table entry, or its text will not parse.
 */
#pragma once
// The button commands: every button of the canvases names one, and the button manager holds what
// each name runs.
#include <array>
#include <string_view>
#include <utility>

#include "foundation/core/enum_names.h"

namespace QuavGame::Ultilities {

// The numbers are written out, so adding or removing a name does not shift the others. Keep them
// stable wherever a value is stored as a number.
enum class ButtonName {
    // The default of a ButtonEvents. The manager refuses an entry with this name, so a button left
    // at None gets no click handler.
    None = 0,
    Restart = 1,
    ToGame = 2,
    ToGarage = 3,
    ToCustomize = 4,
    BackToMain = 5,
    BuyItemWithMoney = 6,
    BuyItemWithAds = 7,
    ToAdvanceCustomize = 8,
    ToSetting = 9,
    LeftArrow = 10,
    RightArrow = 11,
    // Spelled with one l, unlike EnterInviteChallenge below. The table repeats the enumerators'
    // spelling, and the manager's entries have to match it.
    EnterChalenge = 12,
    CloseChalenge = 13,
    BackToFreeRoam = 14,
    ToHome = 15,
    RestartGameModeMain = 16,
    RepairVehicle = 17,
    Nitro = 18,
    RestuckVehicle = 19,
    EnterInviteChallenge = 20,
    CloseInviteChallenge = 21,
    BuyItemWithDiamond = 22,
    UnlockVehicle = 23,
    RestartCheckPoint = 24,
    CloseRestartCheckPoint = 25,
    RestartGameModeFinish = 26,
    QuitToFreeFroam = 27,
    ToGarageVehicleUnlock = 28,
    RepostionVehicle = 29,
    ToGameFromGarage = 30,
    // The numbering goes from 30 to 32; no command has the value 31.
    Tutorial = 32,
    ClaimTutorial = 33,
    SkipIntroClimb = 34,
    RepairMoney = 35,
    CloseVehicleFix = 36,
    FreeDiamond = 37,
    RepairVehicleAdsFix = 38,
    ToPlayTimeReward = 39,
    ClosePlayTimeReward = 40,
};

// Which canvas a button belongs to (informational).
enum class FROM { Loading = 0, Home = 1, Game = 2 };

// Which transform a button pulses.
enum class TARGETTRANSFROM { This = 0, Another = 1 };

}  // namespace QuavGame::Ultilities

// Specialises the table that the enum helpers use for ButtonName. It stands outside
// QuavGame::Ultilities because a specialisation must be declared in a scope that encloses the
// primary template.
template <>
struct Base::EnumTable<QuavGame::Ultilities::ButtonName> {
    using B = QuavGame::Ultilities::ButtonName;
    // One pair per enumerator, in the enum's order, with the array's size deduced from the list. A
    // position is not a value: Tutorial sits at index 31 but has the value 32, so look entries up
    // by their first member and never by index. Renaming a text here also means renaming it in the
    // manager's entries.
    static constexpr std::array entries{
        std::pair{B::None, std::string_view("None")},
        std::pair{B::Restart, std::string_view("Restart")},
        std::pair{B::ToGame, std::string_view("ToGame")},
        std::pair{B::ToGarage, std::string_view("ToGarage")},
        std::pair{B::ToCustomize, std::string_view("ToCustomize")},
        std::pair{B::BackToMain, std::string_view("BackToMain")},
        std::pair{B::BuyItemWithMoney, std::string_view("BuyItemWithMoney")},
        std::pair{B::BuyItemWithAds, std::string_view("BuyItemWithAds")},
        std::pair{B::ToAdvanceCustomize, std::string_view("ToAdvanceCustomize")},
        std::pair{B::ToSetting, std::string_view("ToSetting")},
        std::pair{B::LeftArrow, std::string_view("LeftArrow")},
        std::pair{B::RightArrow, std::string_view("RightArrow")},
        std::pair{B::EnterChalenge, std::string_view("EnterChalenge")},
        std::pair{B::CloseChalenge, std::string_view("CloseChalenge")},
        std::pair{B::BackToFreeRoam, std::string_view("BackToFreeRoam")},
        std::pair{B::ToHome, std::string_view("ToHome")},
        std::pair{B::RestartGameModeMain, std::string_view("RestartGameModeMain")},
        std::pair{B::RepairVehicle, std::string_view("RepairVehicle")},
        std::pair{B::Nitro, std::string_view("Nitro")},
        std::pair{B::RestuckVehicle, std::string_view("RestuckVehicle")},
        std::pair{B::EnterInviteChallenge, std::string_view("EnterInviteChallenge")},
        std::pair{B::CloseInviteChallenge, std::string_view("CloseInviteChallenge")},
        std::pair{B::BuyItemWithDiamond, std::string_view("BuyItemWithDiamond")},
        std::pair{B::UnlockVehicle, std::string_view("UnlockVehicle")},
        std::pair{B::RestartCheckPoint, std::string_view("RestartCheckPoint")},
        std::pair{B::CloseRestartCheckPoint, std::string_view("CloseRestartCheckPoint")},
        std::pair{B::RestartGameModeFinish, std::string_view("RestartGameModeFinish")},
        std::pair{B::QuitToFreeFroam, std::string_view("QuitToFreeFroam")},
        std::pair{B::ToGarageVehicleUnlock, std::string_view("ToGarageVehicleUnlock")},
        std::pair{B::RepostionVehicle, std::string_view("RepostionVehicle")},
        std::pair{B::ToGameFromGarage, std::string_view("ToGameFromGarage")},
        std::pair{B::Tutorial, std::string_view("Tutorial")},
        std::pair{B::ClaimTutorial, std::string_view("ClaimTutorial")},
        std::pair{B::SkipIntroClimb, std::string_view("SkipIntroClimb")},
        std::pair{B::RepairMoney, std::string_view("RepairMoney")},
        std::pair{B::CloseVehicleFix, std::string_view("CloseVehicleFix")},
        std::pair{B::FreeDiamond, std::string_view("FreeDiamond")},
        std::pair{B::RepairVehicleAdsFix, std::string_view("RepairVehicleAdsFix")},
        std::pair{B::ToPlayTimeReward, std::string_view("ToPlayTimeReward")},
        std::pair{B::ClosePlayTimeReward, std::string_view("ClosePlayTimeReward")},
    };
};
