// A supply wagon train moving across the map.
#pragma once

#include <cstddef>

#include "field_types.h"

namespace corvel {

enum class WagonMode : int { Road = 1, River = 3 };
enum class WagonDestination : int { OperationsCentre = 0, City = 1, Corps = 2 };

struct Wagon {
    U8 InUse;
    I16 Army;
    U8 Column;
    U8 Row;
    I16 ScreenX;  // display cache
    I16 ScreenY;
    I16 DrawnXY[2];
    U8 DestColumn;
    U8 DestRow;
    U8 Nation;  // 0 together with InUse 0 marks a free slot
    I16 Mode;
    I16 Delay;
    U16 Load;
    I16 DestKind;
    I16 DestIndex;
    I16 MarkerSlot;
    OneBased<U8, 100> Path;
};
static_assert(sizeof(Wagon) == 128);
static_assert(offsetof(Wagon, Column) == 3 && offsetof(Wagon, DestColumn) == 13);
static_assert(offsetof(Wagon, Nation) == 15 && offsetof(Wagon, Load) == 20);
static_assert(offsetof(Wagon, MarkerSlot) == 26 && offsetof(Wagon, Path) == 28);

}  // namespace corvel
