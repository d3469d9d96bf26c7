#pragma once
// What the last frame drawn with no 3D camera was made of: the UI's draw list
// (vertices, indices, commands with their pictures and versions, the glyph
// atlas, the overlays), the overlay's own list and the frame's size. A frame
// that would draw the same again needs no drawing: the frame target still
// holds it and only has to be shown again. The comparison is a byte compare
// on the main thread; a picture is kept by its pointer and version, and held
// so that a new picture can never take its address.
#include "platform/ui/DrawList.h"

#include <cstdint>
#include <vector>

namespace dw {

class StillFrame {
public:
    // Whether drawing `ui` (null: none) and `overlay` (null: none) into a frame of
    // width x height would draw what the kept frame holds.
    bool same(const UIDrawList* ui, const UIDrawList* overlay, int width, int height) const;
    // Where only some of the UI's vertices moved or changed colour (the same commands,
    // pictures, indices, overlays and size), the box of frame pixels (x0, y0, x1, y1 from
    // the top left, x1 and y1 past the end) that holds every changed triangle before and
    // after; redrawing the whole list clipped to it gives the whole new frame. False
    // when the change is not so confined (or the box is most of the frame).
    bool changedBox(const UIDrawList* ui, const UIDrawList* overlay, int width, int height, int box[4]) const;
    // The frame just drawn from these.
    void keep(const UIDrawList* ui, const UIDrawList* overlay, int width, int height);
    // The frame target holds something else now (a camera, a new size, a new target).
    void forget() { valid_ = false; }
    bool valid() const { return valid_; }

private:
    struct Command {
        UIDrawCmd::Texture texture;
        SpritePtr sprite;
        std::uint64_t version;
        std::uint32_t firstIndex, indexCount;
        bool alphaMask;
    };
    struct Overlay {
        SpritePtr sprite;
        std::uint64_t version;
        Color color;
    };
    struct List {
        bool present = false;
        Vec2 canvas{0, 0};
        std::vector<UIVertex> vertices;
        std::vector<std::uint32_t> indices;
        std::vector<Command> commands;
        std::vector<Overlay> overlays;
        int atlasWidth = 0, atlasHeight = 0;
        const std::uint8_t* atlasPixels = nullptr;
        std::uint64_t atlasVersion = 0;
        bool same(const UIDrawList* list) const;
        bool sameButVertices(const UIDrawList* list) const; // all but the vertices' bytes
        void keep(const UIDrawList* list);
    };

    bool valid_ = false;
    int width_ = 0, height_ = 0;
    List ui_, overlay_;
};

} // namespace dw
