/*
 * Reads a campaign's castles from XML into one list per province and answers questions about them.
 * The text reaches initDone either straight from init or through unread and readNow, and until
 * then the queries find no castles. Lookups go through find, which checks both numbers. The region
 * queries map provinces to regions by the layout's counts and compare a player's fewest shots with
 * the gold limit decoded from each castle's code.
 */
#include "classic/game2/enums/Levels.h"

#include "classic/game2/Edition.h"
#include "classic/game2/enums/DizeroCode.h"
#include "classic/game2/utils/KPS2Globals.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "platform/library/Library.h"
#include "utils/Compressor.h"

#include <cmath>
#include <pugixml.hpp>
#include <utility>

namespace ks::classic::game2 {

void Levels::init(Library& library) {
    const std::string_view name = layout.playerMadeCastles ? PLAYER_MADE_CASTLES : BUILT_IN_CASTLES;
    if (!library.hasText(name))
        return;
    // The text is copied, as it must last until the timer fires. Whoever needs the castles sooner
    // can call readNow, and the timer then finds nothing left to do.
    if (layout.playerMadeCastles) {
        unread = std::string(library.text(name));
        Runtime::current().setTimeout(0, {this, &Levels::readNow});
    } else {
        initDone(library.text(name));
    }
}

void Levels::readNow() {
    // The text moves into a local first, because initDone resets unread and would otherwise
    // destroy the text that its view points to.
    if (const std::optional<std::string> xml = std::exchange(unread, std::nullopt))
        initDone(*xml);
}

void Levels::initDone(std::string_view xml) {
    unread.reset();
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_trim_pcdata))
        return;
    // This sizes the table by the layout, so isReady becomes true even for a list without castles,
    // provided the layout has provinces.
    provinces.assign(layout.provinces, {});
    for (const pugi::xml_node castle : document.document_element().children("dizero")) {
        if (!castle.child("name") || !castle.child("code") || !castle.child("province"))
            continue;
        // A province that is not a number counts as 0 and a minus sign is dropped, so -2 means
        // province 2. Numbers past the layout's last province are skipped.
        const double number = parseLeadingInteger(castle.child_value("province"), 10);
        const double province = std::isnan(number) ? 0 : std::abs(number);
        if (province < layout.provinces)
            provinces[toUint32(province)].push_back(
                {castle.child_value("name"), castle.child_value("player"), castle.child_value("code")});
    }
}

const Levels::Castle* Levels::find(unsigned province, unsigned dizero) const {
    // An unknown province has 0 castles, so this one comparison guards both indices. The pointer
    // holds until initDone next replaces the table.
    return dizero < castlesPerProvince(province) ? &provinces[province][dizero] : nullptr;
}

std::optional<std::string> Levels::getLevelCode(unsigned province, unsigned dizero) const {
    const Castle* castle = find(province, dizero);
    if (!castle)
        return "";
    if (castle->code.empty())
        return find(0, 0) ? find(0, 0)->code : "";
    return DizeroCode::isCodeCompressed(castle->code) ? utils::Compressor::uncompress(castle->code) : castle->code;
}

std::string Levels::getLevelName(unsigned province, unsigned dizero) const {
    const Castle* castle = find(province, dizero);
    return castle ? castle->name : "";
}

std::string Levels::getPlayerName(unsigned province, unsigned dizero) const {
    const Castle* castle = find(province, dizero);
    return castle ? castle->player : "";
}

unsigned Levels::castlesPerProvince(unsigned province) const {
    return province < provinces.size() ? static_cast<unsigned>(provinces[province].size()) : 0;
}

unsigned Levels::provincesPerRegion(unsigned region) const {
    return region < KPS2Globals::regions ? layout.provincesPerRegion[region] : 0;
}

std::string Levels::getRegionName(unsigned region) {
    return std::string(region < KPS2Globals::regions ? KPS2Globals::regionNames[region] : "");
}

unsigned Levels::getRegionFromProvince(unsigned province) const {
    // Adds up the regions' sizes until the total passes the province. With sizes 3 and 2, province
    // 3 is not below 3 but is below 5, so it lies in region 1.
    unsigned covered = 0;
    for (unsigned region = 0; region < KPS2Globals::regions; ++region) {
        covered += provincesPerRegion(region);
        if (province < covered)
            return region;
    }
    return KPS2Globals::regions - 1;
}

int Levels::getGoldShots(unsigned province, unsigned dizero) const {
    if (!find(province, dizero))
        return 0;
    DizeroCode castle;
    // The castle's code is decoded again on each call, since the limit is not stored.
    castle.fromString(getLevelCode(province, dizero).value_or(""));
    return castle.throws;
}

bool Levels::hasGold(unsigned province, unsigned dizero, unsigned shots) const {
    // cmp_less_equal compares by value. A plain comparison would turn the -1 of a castle without
    // gold into the largest unsigned number, and any result would win gold. Zero shots means not
    // yet crushed.
    return shots != 0 && std::cmp_less_equal(shots, getGoldShots(province, dizero));
}

bool Levels::hasAllGoldsInRegion(unsigned region, const DizeroThrows& dizeroThrows) const {
    return regionPasses(region, dizeroThrows, true);
}

bool Levels::hasCrushedRegion(unsigned region, const DizeroThrows& dizeroThrows) const {
    return regionPasses(region, dizeroThrows, false);
}

bool Levels::regionPasses(unsigned region, const DizeroThrows& dizeroThrows, bool needsGold) const {
    // Without the isReady test an unread campaign would have no castles to fail on, and each
    // region would pass.
    if (region >= KPS2Globals::regions || !isReady())
        return false;
    for (unsigned province = 0; province < layout.provinces; ++province) {
        if (getRegionFromProvince(province) != region)
            continue;
        for (unsigned dizero = 0; dizero < castlesPerProvince(province); ++dizero) {
            // A player's results may be shorter than the campaign; a castle they do not list
            // counts as not crushed.
            const bool listed = province < dizeroThrows.size() && dizero < dizeroThrows[province].size();
            const unsigned best = listed ? dizeroThrows[province][dizero] : 0;
            if (best == 0 || (needsGold && !hasGold(province, dizero, best)))
                return false;
        }
    }
    return true;
}

} // namespace ks::classic::game2
