#include "daily_housekeeping.h"

namespace corvel {

// The housekeeping rules come with the admin phase; until then the day starts as it ended.
void DailyHousekeeping(Game& /*game*/) {}

}  // namespace corvel
