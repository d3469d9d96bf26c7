#include "game/presentation/Functiontransitions.h"

#include "platform/core/Log.h"

namespace game {

void Functiontransitions::play(const char* clip) {
    dw::Animation* a = animation.get();
    if (!a) {
        dw::log(std::string("Functiontransitions: no animation to play \"") + clip + "\"");
        return;
    }
    a->play(clip); // an unknown clip says so in the log
}

} // namespace game
