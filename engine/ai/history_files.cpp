#include "history_files.h"

namespace corvel {

// The history buffers come with the computer opponent; there is nothing to save yet.
void SaveHistory(Game& /*game*/) {}

}  // namespace corvel
