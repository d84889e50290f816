// One record per side; the ten password characters sit at fixed, irregular places between the
// other fields.
#pragma once

#include <cstddef>
#include <string>

#include "field_types.h"

namespace corvel {

struct SideRecord {
    U8 HumanPlayed;  // 1 a person plays this side, 0 the computer
    U16 PasswordChar1;
    U8 TwoPlayerMark;  // side 1: 1 in a two-player game
    U16 PasswordChar2;
    U8 Reserved6;
    U16 PasswordChar3;
    U8 Reserved9;
    U16 PasswordChar4;
    U8 PasswordSet;
    U16 PasswordChar5;
    I16 OpponentPosture;
    U16 PasswordChar6;
    U8 Reserved19[2];
    U16 PasswordChar7;
    I8 Confidence;
    U16 PasswordChar8;
    U16 Casualties;
    U16 PasswordChar9;
    U8 SupplyByComputer;
    U16 PasswordChar10;
    I16 OpponentPlan;

    static constexpr int kPasswordLength = 10;

    // Password slot k (1..10); any other k reads and writes a throw-away slot.
    U16& PasswordChar(int k);
    const U16& PasswordChar(int k) const;
    // The stored password: the non-zero slots 1..10 in order.
    std::string Password() const;
    // Stores up to ten characters; characters other than letters and digits leave their slot 0.
    void SetPassword(std::string_view typed);
};
static_assert(sizeof(SideRecord) == 35);
static_assert(offsetof(SideRecord, TwoPlayerMark) == 3 && offsetof(SideRecord, PasswordSet) == 12);
static_assert(offsetof(SideRecord, OpponentPosture) == 15 &&
              offsetof(SideRecord, Confidence) == 23);
static_assert(offsetof(SideRecord, Casualties) == 26 &&
              offsetof(SideRecord, SupplyByComputer) == 30);
static_assert(offsetof(SideRecord, PasswordChar10) == 31 &&
              offsetof(SideRecord, OpponentPlan) == 33);

}  // namespace corvel
