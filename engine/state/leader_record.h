// A commander and his three ratings.
#pragma once

#include <cstddef>

#include "field_types.h"

namespace corvel {

struct Leader {
    PStr<19> LeaderName;
    U8 Reserved20;
    U8 Reserved21;
    I16 Reserved22;
    I16 Reserved24;
    I16 LeaderActive;  // 0 once his corps has been dissolved
    U8 RatingA;
    U8 RatingBattle;
    U8 RatingAdmin;
};
static_assert(sizeof(Leader) == 31);
static_assert(offsetof(Leader, LeaderActive) == 26 && offsetof(Leader, RatingAdmin) == 30);

}  // namespace corvel
