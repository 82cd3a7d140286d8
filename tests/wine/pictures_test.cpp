// The pictures as the program's resources hold them, at each size they are drawn at.

#include <gtest/gtest.h>

#include <vector>

#include "ui/pictures.h"

namespace quorvel {
namespace {

std::vector<HBITMAP> Every(const Pictures& pictures) {
    std::vector<HBITMAP> every{pictures.copy.get(), pictures.save.get(), pictures.help.get(),
                               pictures.close.get()};
    for (const Bitmap& glyph : pictures.drives) every.push_back(glyph.get());
    for (const Bitmap& glyph : pictures.folders) every.push_back(glyph.get());
    return every;
}

// The colour DrawPicture leaves out.
COLORREF TransparentKey(HBITMAP picture) {
    const MemoryDc memory(CreateCompatibleDC(nullptr));
    const Selected selected(memory.get(), picture);
    return GetPixel(memory.get(), 0, PictureSize(picture).cy - 1);
}

TEST(Pictures, EveryPictureComesAtTheDrawnSizeNearestTheOneWanted) {
    // The main window wants 16 at 96 dpi, its text 13 pixels high, and 25 at 144 dpi, its
    // text 20 high. 20 is as near 16 as 24 and takes the smaller.
    const struct {
        int wanted, drawn;
    } sizes[] = {{16, 16}, {20, 16}, {21, 24}, {25, 24}, {28, 24}, {29, 32}, {40, 32}};
    for (const auto& size : sizes) {
        const Pictures pictures(size.wanted);
        for (HBITMAP picture : Every(pictures)) {
            const SIZE drawn = PictureSize(picture);
            EXPECT_EQ(drawn.cx, size.drawn) << size.wanted << " wanted";
            EXPECT_EQ(drawn.cy, size.drawn) << size.wanted << " wanted";
        }
    }
}

TEST(Pictures, EachPictureKeepsItsTransparentColourAtEverySize) {
    const Pictures original(16);
    const std::vector<HBITMAP> originals = Every(original);
    for (const int wanted : {24, 32}) {
        const Pictures redrawn(wanted);
        const std::vector<HBITMAP> redrawns = Every(redrawn);
        for (std::size_t i = 0; i < originals.size(); ++i)
            EXPECT_EQ(TransparentKey(redrawns[i]), TransparentKey(originals[i]))
                << "picture " << i << " at " << wanted;
    }
}

}  // namespace
}  // namespace quorvel
