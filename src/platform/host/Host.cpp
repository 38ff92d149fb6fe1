/*
 * Keeps the size and the opened addresses of a host in plain fields, and lets an address through
 * to launchBrowser only after checking its scheme. A change of size is passed on to StageInput.
 */
#include "platform/host/Host.h"

#include "platform/core/Files.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/display/StageInput.h"
#include "platform/render/OffscreenRenderer.h"

#include <algorithm>
#include <cctype>
#include <unistd.h>

namespace ks::inline platform {
namespace {

bool hasScheme(std::string_view address, std::string_view scheme) {
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == b; };
    return address.size() > scheme.size() && std::ranges::equal(address.substr(0, scheme.size()), scheme, sameLetter) &&
           std::ranges::none_of(address, [](unsigned char character) { return std::iscntrl(character); });
}

} // namespace

bool isWebAddress(std::string_view address) {
    return hasScheme(address, "http://") || hasScheme(address, "https://");
}

Host::Host() : size{Stage::WIDTH, Stage::HEIGHT} {}
Host::~Host() = default;

Host& Host::current() {
    return service<Host>();
}

WindowSize Host::outerSize() const {
    return {clientSize().width, clientSize().height + FRAME_HEIGHT};
}

void Host::resize(WindowSize client) {
    // The new size is stored before the call, so whoever asks for it during windowResized gets the
    // new one. An unchanged size reports nothing.
    if (std::exchange(size, client) != client)
        StageInput::current().windowResized();
}

bool Host::openUrl(std::string_view address) {
    if (!isWebAddress(address) && !hasScheme(address, "mailto:"))
        return false;
    // The address is recorded first and stays in the list even if the launch fails.
    return launchBrowser(opened.emplace_back(address));
}

std::shared_ptr<BitmapData> Host::screenshot() {
    return service<OffscreenRenderer>().renderer().capture(size.width, size.height);
}

size_t Host::memoryInUse() {
    // The second figure is the number of resident pages.
    const std::string figures = readFile("/proc/self/statm");
    // From "5000 1200 300" this reads 1200, which with pages of 4096 bytes gives 4915200.
    return toUint32(parseLeadingInteger(figures.substr(figures.find(' ')))) *
           static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

} // namespace ks::inline platform
