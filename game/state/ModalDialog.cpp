/*
 * Searches the scene once and keeps the dialog it finds in a shared reference, searching again
 * whenever that reference is empty.
 */
#include "game/state/ModalDialog.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace game {

ModalDialog* ModalDialog::Instance() {
    if (!dialog) {
        dialog = dw::Objects::findComponent<ModalDialog>();
        if (!dialog) dw::log("there needs to be one active ModalDialog (the consent dialog) in the scene");
    }
    return dialog.get();
}

} // namespace game
