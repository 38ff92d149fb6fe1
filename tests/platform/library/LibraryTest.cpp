/*
 * Checks what a library reads from its pack file: pictures, atlases, texts, sounds and symbols,
 * and the errors for a missing or damaged file. Pictures are decoded on use, can be freed when
 * idle and are decoded again when next read, so several tests hold a bitmap and watch its pixels
 * come and go. The expected names, sizes and colours belong to data/test.pack and must change
 * along with it.
 */
#include "platform/library/Library.h"

#include "platform/audio/Sound.h"
#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "platform/display/BitmapData.h"
#include "platform/library/MovieClip.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ks::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The runtime is declared first, so it exists before the library is made and outlives it.
struct LibraryTest : testing::Test {
    Runtime runtime;
    std::shared_ptr<Library> library = make<Library>("data/test.pack");
};

TEST_F(LibraryTest, PicturesKeepTheirOriginAndSizeInUnits) {
    // A negative corner means that the origin lies inside the picture or on its edge: RedSquare
    // has it in the centre, and Pennant on the bottom edge, 2 units from the left.
    const struct {
        const char* name;
        Rectangle bounds;
    } cases[] = {{"RedSquare", {-5, -10, 10, 20}}, {"Pennant", {-2, -20, 16, 20}}, {"Stripes", {0, 0, 8, 8}}};
    for (const auto& [name, bounds] : cases)
        EXPECT_EQ(library->createClip(name)->getBounds(nullptr), bounds) << name;
}

TEST_F(LibraryTest, EachBitmapIsTheCallersOwn) {
    const auto first = library->bitmapData("Stripes");
    EXPECT_EQ(first->getPixel32(1, 7), 0xFF00FF00);
    EXPECT_EQ(first->getPixel32(6, 7), 0u);
    // The write goes to the caller's copy, so the next bitmap asked for still has the old colour.
    first->setPixel32(1, 7, 0xFF123456);
    EXPECT_EQ(library->bitmapData("Stripes")->getPixel32(1, 7), 0xFF00FF00);
}

TEST_F(LibraryTest, IdlePicturesAreFreedAndComeBackButChangedOnesStay) {
    const auto page = library->texture("Stripes").bitmap;
    const uint32_t colour = page->getPixel32(1, 1);
    // Holding the bitmap does not hold its decoded pixels. The weak pointer tells when those are
    // freed without keeping them alive itself.
    const std::weak_ptr<const Pixels> decoded = page->pixels();

    // The picture was read just before, so the first call spares it. Nothing reads it between the
    // two calls, and the second one frees it.
    library->releaseIdlePictures(1);
    EXPECT_FALSE(decoded.expired());
    library->releaseIdlePictures(1);
    EXPECT_TRUE(decoded.expired());
    EXPECT_EQ(page->getPixel32(1, 1), colour);

    // A changed picture cannot be decoded again from the pack without losing the change, so even a
    // release without an age leaves it alone.
    page->setPixel32(1, 1, 0xFF123456);
    library->releaseIdlePictures();
    EXPECT_EQ(page->getPixel32(1, 1), 0xFF123456);
}

TEST_F(LibraryTest, DecodingAheadGivesTheSamePixelsAlsoAfterARelease) {
    // A copy of the words from ordinary decoding, taken before decoding ahead is switched on, to
    // compare with.
    const std::vector<uint32_t> expected = library->texture("Stripes").bitmap->pixels()->words;
    Library::decodeAhead();
    for (const bool releasedFirst : {false, true}) {
        const auto eager = make<Library>("data/test.pack");
        const auto page = eager->texture("Stripes").bitmap;
        // In the second pass the release comes before anyone has asked for the pixels, when
        // decoding ahead may or may not have finished.
        if (releasedFirst)
            eager->releaseIdlePictures();
        EXPECT_EQ(page->pixels()->words, expected);
        eager->releaseIdlePictures();
        EXPECT_EQ(page->pixels()->words, expected);
    }
}

TEST_F(LibraryTest, ANamedAtlasIsAPictureWithADescriptor) {
    const Texture left = library->texture("left");
    // Both names lead to one bitmap; "left" is only a region of the sheet, and the descriptor must
    // give that region's position.
    EXPECT_EQ(left.bitmap, library->texture("Sheet").bitmap);
    EXPECT_THAT(library->text("SheetXML"), HasSubstr(fmt::format(R"(name="left" x="{}" y="{}" width="6" height="4")",
                                                                 left.region.x, left.region.y)));
    // Coordinates start at the cut-out picture's own corner, so (5, 3) is the last pixel of a
    // picture 6 wide and 4 high.
    EXPECT_EQ(library->bitmapData("left")->getPixel32(5, 3), 0xFFFFFF00);
    EXPECT_EQ(library->bitmapData("right")->getPixel32(0, 8), 0xFF00FFFF);
}

TEST_F(LibraryTest, ResourcesAreFoundByNameAndMissingOnesNamed) {
    EXPECT_EQ(library->text("Greeting"), "Good morrow");
    EXPECT_EQ(library->sound("Toll")->length(), 2000);
    EXPECT_THAT(library->symbolNames(), testing::IsSupersetOf({"Door", "Ring"}));
    // Names that start with "~" are kept out of the list.
    EXPECT_THAT(library->symbolNames(), testing::Not(testing::Contains(testing::StartsWith("~"))));
    EXPECT_FALSE(library->hasSymbol("Greeting"));
    // The error quotes the name that was asked for, so a misspelt one can be found.
    EXPECT_THAT([&] { library->createClip("Moat"); }, ThrowsMessage<ArgumentError>(HasSubstr("\"Moat\"")));
}

TEST_F(LibraryTest, AMissingOrDamagedPackIsAnErrorThatNamesIt) {
    const ScratchFolder folder;
    const auto path = folder.path / "broken.pack";
    // Opening a pack does not decode its pictures, so each one is read here to bring out damage in
    // the picture data too.
    const auto readAll = [&] {
        const auto broken = make<Library>(path);
        for (const std::string& name : broken->symbolNames())
            if (broken->hasPicture(name))
                broken->texture(name).bitmap->pixels();
    };
    // The file has not been written yet, so this is the missing pack, and it gives a plain Error
    // rather than a ParseError.
    EXPECT_THAT(readAll, ThrowsMessage<Error>(HasSubstr("broken.pack")));

    const std::string whole = readFile(programFolder() / "data/test.pack");
    // Keeps the first bytes and overwrites the rest with x. The length stays the same, so a check
    // of the size alone would not notice.
    const auto spoiled = [&](size_t from) { return whole.substr(0, from) + std::string(whole.size() - from, 'x'); };
    // The damage ranges from an empty file and one missing its last byte to files spoiled from the
    // start, from two early offsets and from a twentieth of the length onwards.
    for (const std::string& bytes : {std::string(), whole.substr(0, whole.size() - 1), spoiled(0), spoiled(40),
                                     spoiled(60), spoiled(whole.size() / 20)}) {
        writeFile(path, bytes);
        EXPECT_THAT(readAll, ThrowsMessage<ParseError>(HasSubstr("broken.pack")));
    }
}

} // namespace
} // namespace ks::test
