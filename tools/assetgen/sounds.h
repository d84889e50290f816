// Every sound of the game: the short effects (under two seconds) and the music (20 to 60
// seconds), synthesised at kSampleRate.
#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/synth.h"

namespace corvel {

struct NamedSound {
    std::string path;
    Samples samples;
};

std::vector<NamedSound> SynthesiseEffects();
std::vector<NamedSound> ComposeMusic();

}  // namespace corvel
