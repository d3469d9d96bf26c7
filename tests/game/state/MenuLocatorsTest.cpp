// The two scene locators of the menu: the consent dialog and the object kept
// across scene loads.
#include "game/state/ModalDialog.h"
#include "game/state/dontdestroy.h"
#include "tests/game/state/MenuTestWorld.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using testing::MenuTestWorld;

class MenuLocatorsTest : public MenuTestWorld {};

TEST_F(MenuLocatorsTest, TheConsentDialogIsFoundWhileOneIsActive) {
    openMenu();
    EXPECT_EQ(ModalDialog::Instance(), nullptr);
    EXPECT_EQ(testing::logCount("there needs to be one active ModalDialog (the consent dialog) in the scene"), 1);

    auto& hidden = world->createObject("hidden dialog");
    hidden.addComponent<ModalDialog>();
    hidden.setActive(false);
    EXPECT_EQ(ModalDialog::Instance(), nullptr) << "only an active dialog counts";

    auto& shownDialog = world->createObject("consent");
    auto& dialog = shownDialog.addComponent<ModalDialog>();
    EXPECT_EQ(ModalDialog::Instance(), &dialog);
    // Once its object is gone, the next one is looked for.
    world->destroyImmediate(shownDialog);
    hidden.setActive(true);
    EXPECT_EQ(ModalDialog::Instance(), hidden.getComponent<ModalDialog>());
}

TEST_F(MenuLocatorsTest, AskingForTheKeptObjectKeepsItAcrossLoads) {
    openMenu();
    EXPECT_EQ(dontdestroy::Instance(), nullptr);
    auto& keeper = world->createObject("keeper");
    auto& kept = keeper.addComponent<dontdestroy>();
    world->createObject("other").addComponent<dontdestroy>();
    EXPECT_EQ(dontdestroy::Instance(), &kept);
    EXPECT_EQ(dontdestroy::Instance(), &kept);
    world->loadSceneNow(0);
    frames(1);
    EXPECT_NE(world->find("keeper"), nullptr);
    EXPECT_EQ(world->find("other"), nullptr);
}

} // namespace
} // namespace game
