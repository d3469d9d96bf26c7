// The game's executable: the engine's app runner with Driftwood's names, scenes, art, sounds and player bot.
#include "game/autoplay/PlayerBot.h"
#include "game/presentation/Icons.h"
#include "game/presentation/Sounds.h"
#include "game/scenes/MenuArt.h"
#include "game/scenes/Scenes.h"
#include "game/shared/KeyRanges.h"
#include "platform/app/App.h"

int main(int argc, char** argv) {
    dw::GameDefinition game;
    game.app.organisation = "Driftwood Studio";
    game.app.name = "Driftwood";
    game.app.windowTitle = "Driftwood";
    game.app.command = "driftwood";
    game.app.picturesVersion = game::art::kPicturesVersion;
    game.registerScenes = game::registerScenes;
    game.firstScene = 0;
    game::Icons::paintWithEachRenderer();
    game::Sounds::registerAll();
    game::keys::declareRanges();                  // before the store is opened and read
    game.uiScreenMatch = dw::ScreenMatch::Expand; // every screen fits whole, from 4:3 to 21:9
    game.autoplay = game::autoplay::makeBot;
    return dw::runApp(argc, argv, game);
}
