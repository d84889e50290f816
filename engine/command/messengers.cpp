#include "messengers.h"

namespace corvel {

// Orders are not carried yet: messengers stay where they were created.
void StepMessengers(Game& /*game*/) {}

}  // namespace corvel
