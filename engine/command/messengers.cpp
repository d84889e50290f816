#include "messengers.h"

namespace corvel {

namespace {
bool IsFree(const Messenger& m) {
    return m.MsgInUse == 0 && m.MsgSide == 0;
}
}  // namespace

int AllocateMessenger(GameState& gs) {
    for (int i = 1; i <= kMessengerCount; ++i) {
        Messenger& m = gs.Messenger(i);
        if (!IsFree(m)) continue;
        m = Messenger{};
        return i;
    }
    return 0;
}

void FreeMessenger(GameState& gs, int i) {
    if (i >= 1 && i <= kMessengerCount) gs.Messenger(i) = Messenger{};
}

// Orders are not carried yet: messengers stay where they were created.
void StepMessengers(Game& /*game*/) {}

}  // namespace corvel
