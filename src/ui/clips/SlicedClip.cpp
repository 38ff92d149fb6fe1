/*
 * Draws a symbol's plate as a nine-slice in place of the holder's own children. Setting up reads
 * the drawn size, art rectangle and margins, and each later resize is worked out from those, not
 * from the previous size, so repeated resizing adds up no error.
 */
#include "ui/clips/SlicedClip.h"

#include "platform/library/Library.h"
#include "ui/clips/NineSlice.h"

namespace ks::ui {
namespace {

template <class Quadruple>
Quadruple fourNumbers(const Value& list) {
    const auto& items = list.items();
    return {items.at(0).toNumber(), items.at(1).toNumber(), items.at(2).toNumber(), items.at(3).toNumber()};
}

} // namespace

void SlicedClip::setUp() {
    MovieClip::setUp();
    const Picture& picture = Library::main().picture(data()["plate"].toText());
    _natural = fourNumbers<Rectangle>(data()["size"]);
    _art = {picture.corner.x, picture.corner.y, picture.texture.width(), picture.texture.height()};

    const auto holder = clip("plate_mc");
    holder->removeChildren();
    _plate = holder->addChild(make<NineSlice>(picture.texture, fourNumbers<NineSlice::Margins>(data()["margins"])));
    // Comes last, since it needs the natural size, the art and the plate.
    setSize(_natural.width, _natural.height);
}

void SlicedClip::setSize(double width, double height) {
    _size = {width, height};
    // The holder stays at the centre, about which the opening animation scales it.
    const Point centre = _natural.centre();
    _plate->parent()->setPosition(centre.x * width / _natural.width, centre.y * height / _natural.height);
    // With a natural rectangle from 0 to 300, a width of 400 moves the holder from 150 to 200 and
    // adds 50 to each side, so the left edge stays at 0.
    _plate->setBox(_art.translated(-centre).inflated((width - _natural.width) / 2, (height - _natural.height) / 2));
}

} // namespace ks::ui
