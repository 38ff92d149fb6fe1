/*
 * Serves the contents of a pack by name, and keeps pictures, pages, timelines and sounds after
 * their first use; texts are read again at each call. A picture is a region of a page, and
 * pictures on the same page share one bitmap. The bitmap gets a function that decodes its pixels
 * when they are needed. After `decodeAhead`, a worker thread starts on that work when the page is
 * first asked for; it uses only the pack and its own copies of the arguments, not the library's
 * maps.
 */
#include "platform/library/Library.h"

#include "platform/audio/Sound.h"
#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "platform/display/BitmapData.h"
#include "platform/library/MovieClip.h"
#include "platform/library/Pack.h"
#include "platform/library/Timeline.h"

#include <future>
#include <sys/mman.h>

namespace ks::inline platform {
namespace {

using Kind = Pack::Kind;

/// Adds the four channels of two pixels, none carrying into the next.
std::uint32_t addChannels(std::uint32_t a, std::uint32_t b) {
    // The lower seven bits of each channel are added with the top bits cleared, so a carry stops
    // at the top bit; the XOR then adds the top bits themselves. Channels wrap at 256: 0xF0 and
    // 0x20 give 0x90, then 0x10.
    constexpr std::uint32_t TOP_BITS = 0x80808080;
    return ((a & ~TOP_BITS) + (b & ~TOP_BITS)) ^ ((a ^ b) & TOP_BITS);
}

/// Mapping megabytes of fresh memory one small page at a time takes longer than decoding a picture into it.
Pixels blankPage(int width, int height) {
    constexpr size_t SMALL_PAGE = 4096;
    // Widened before the multiplication, which could overflow an int.
    const size_t count = static_cast<size_t>(width) * height;
    Pixels pixels;
    pixels.width = width;
    pixels.height = height;
    pixels.words.reserve(count);
    void* start = pixels.words.data();
    // Moves `start` up to a page boundary and shortens `size` to match. A buffer too small for one
    // whole page after that is left alone.
    if (size_t size = count * sizeof(std::uint32_t); std::align(SMALL_PAGE, SMALL_PAGE, start, size)) {
        // The length is rounded down to stay inside the buffer. The results are ignored because
        // only speed depends on this advice.
        madvise(start, size / SMALL_PAGE * SMALL_PAGE, MADV_HUGEPAGE);
        madvise(start, size / SMALL_PAGE * SMALL_PAGE, MADV_POPULATE_WRITE);
    }
    // Stays within the reserved capacity, so the prepared memory is the memory used.
    pixels.words.resize(count);
    return pixels;
}

/// Each stored row holds its difference from the row above.
Pixels decodePage(const Pack& pack, std::string_view name, int width, int height) {
    Pixels pixels = blankPage(width, height);
    pack.readInto(Kind::Page, name, std::as_writable_bytes(std::span(pixels.words)));
    // Goes from the top down, since each row needs the finished one above. The first row is stored
    // as it is.
    for (int y = 1; y < height; ++y) {
        const std::uint32_t* above = pixels.row(y - 1);
        std::uint32_t* row = pixels.row(y);
        for (int x = 0; x < width; ++x)
            row[x] = addChannels(row[x], above[x]);
    }
    return pixels;
}

/// A service whose presence is its whole message.
struct DecodingAhead {};

} // namespace

// A decoding under way. The library owns it and the bitmap only watches it, so the library can
// drop it at any time.
struct Library::EarlyPage {
    std::future<Pixels> pixels;
};

void Library::decodeAhead() {
    // Asking for the service creates it, and `page` later looks for it.
    service<DecodingAhead>();
}

Library::Library(const std::filesystem::path& packFile) : pack(std::make_shared<Pack>(programFolder() / packFile)) {}

Library::Library(std::shared_ptr<const Pack> pack) : pack(std::move(pack)) {}

Library::~Library() = default;

Library& Library::main() {
    return service<Library>();
}

bool Library::hasSymbol(std::string_view name) const {
    return pack->has(Kind::Clip, name) || hasPicture(name);
}

bool Library::hasPicture(std::string_view name) const {
    return pack->has(Kind::Picture, name);
}

bool Library::hasText(std::string_view name) const {
    return pack->has(Kind::Text, name);
}

bool Library::hasSound(std::string_view name) const {
    return pack->has(Kind::Sound, name);
}

std::vector<std::string> Library::symbolNames() const {
    std::vector<std::string> names = pack->names(Kind::Clip);
    for (std::string& name : pack->names(Kind::Picture))
        names.push_back(std::move(name));
    return names;
}

std::vector<std::string> Library::textNames() const {
    return pack->names(Kind::Text);
}

std::vector<std::string> Library::soundNames() const {
    return pack->names(Kind::Sound);
}

std::shared_ptr<MovieClip> Library::createClip(std::string_view symbol) {
    const auto factory = factories.find(symbol);
    // A bound factory is told neither library nor symbol, so what it makes must know its own.
    return factory != factories.end() ? factory->second() : make<MovieClip>(*this, symbol);
}

const Picture& Library::picture(std::string_view name) {
    if (const auto known = pictures.find(name); known != pictures.end())
        return known->second;

    const Value facts = Value::fromJson(pack->read(Kind::Picture, name));
    const double density = facts["resolution"].toNumber();
    const Value& size = facts["pageSize"];
    // The region is stored in pixels of the page: at a resolution of 2, a width of 100 gives 50
    // units.
    const auto units = [&](size_t index) { return facts["region"][index].toNumber() / density; };
    const Picture loaded{
        .texture = {page(facts["page"].toText(), size[0].intOr(0), size[1].intOr(0), density),
                    {units(0), units(1), units(2), units(3)}},
        .corner = {facts["corner"][0].toNumber(), facts["corner"][1].toNumber()},
    };
    return pictures.emplace(name, loaded).first->second;
}

std::shared_ptr<BitmapData> Library::page(const std::string& name, int width, int height, double density) {
    // Makes an empty entry for a new page. It is filled only at the end, so after an exception the
    // next call tries again.
    std::shared_ptr<BitmapData>& bitmap = pages[name];
    if (bitmap)
        return bitmap;

    // Holds the pack and copies of the arguments rather than the library, which the bitmap may
    // outlive.
    const auto decode = [pack = pack, name, width, height] { return decodePage(*pack, name, width, height); };
    std::weak_ptr<EarlyPage> early;
    if (Runtime::exists() && Runtime::current().findService<DecodingAhead>())
        early = earlyPages.emplace_back(std::make_shared<EarlyPage>(EarlyPage{std::async(std::launch::async, decode)}));
    bitmap = std::make_shared<BitmapData>(width, height, density, [decode, early] {
        const std::shared_ptr<EarlyPage> started = early.lock();
        // Waits if the worker is not done. `get` empties the future, so once the pixels have been
        // released, the next call decodes them here.
        return started && started->pixels.valid() ? started->pixels.get() : decode();
    });
    return bitmap;
}

void Library::releaseIdlePictures(int callsKept) {
    // Drops pages decoded ahead but not yet taken, and waits for those still being worked on, as
    // futures from `std::async` do. Their bitmaps decode for themselves later.
    earlyPages.clear();
    for (const auto& [name, bitmap] : pages)
        bitmap->releaseIfIdle(callsKept);
}

std::string Library::text(std::string_view name) const {
    return pack->read(Kind::Text, name);
}

std::shared_ptr<Sound> Library::sound(std::string_view name) {
    if (const auto known = sounds.find(name); known != sounds.end())
        return known->second;
    return sounds.emplace(name, make<Sound>(std::string(name), pack->read(Kind::Sound, name))).first->second;
}

void Library::bind(std::string_view symbol, ClipFactory factory) {
    factories.insert_or_assign(std::string(symbol), std::move(factory));
}

void Library::addFrameScript(std::string_view symbol, int frame, FrameScript script) {
    // The timeline is shared, so instances that exist already run the script too when they next
    // enter the frame.
    editTimeline(symbol).scripts.push_back({frame, std::move(script)});
}

const Timeline& Library::timeline(std::string_view symbol) {
    return editTimeline(symbol);
}

Timeline& Library::editTimeline(std::string_view symbol) {
    if (const auto known = timelines.find(symbol); known != timelines.end())
        return *known->second;
    // Clips hold a plain reference to the timeline, so an entry must not be replaced or erased
    // while the library lives.
    auto loaded = std::make_unique<Timeline>(
        hasPicture(symbol) ? Timeline::ofPicture(symbol)
                           : Timeline::parse(symbol, Value::fromJson(pack->read(Kind::Clip, symbol))));
    return *timelines.emplace(symbol, std::move(loaded)).first->second;
}

} // namespace ks::inline platform
