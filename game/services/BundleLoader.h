#pragma once
// Places an object from the bundle shipped with the game in its
// streaming-assets folder: `assetName` is the bundle's file name there,
// `TemplateName` the object template to copy from it.
#include "platform/core/Component.h"

#include <string>

namespace game {

class BundleLoader : public dw::Component {
    DW_COMPONENT(BundleLoader)
public:
    std::string assetName;
    std::string TemplateName;

    void start() override;
};

} // namespace game
