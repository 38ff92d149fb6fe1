/*
 * Finds display objects on the stage by name or by text, and turns a target into a point that the
 * pointer can really hit. Searches walk the shown part of the display tree, so a hidden branch
 * does not exist for them. locate joins the two halves: it gathers candidates with findAll, then
 * tries points on them until the stage's own picking confirms one. The text functions use the same
 * walk to report what is on show.
 */
#include "harness/Driver.h"
#include "platform/core/Error.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

#include <algorithm>
#include <fmt/format.h>

namespace ks::drive {
namespace {

using Objects = std::vector<std::shared_ptr<DisplayObject>>;

/// An object is tried at this many points each way, so that an odd shape or a partly covered one is still hit.
constexpr int PROBES = 9;

// Calls back for a parent before its children, and for siblings in list order. The root itself is
// not reported. A hidden child or a mask cuts off its whole branch, whatever the flags further
// down say.
void visitShown(const DisplayObject& root, int depth, const std::function<void(DisplayObject&, int)>& visit) {
    if (!root.asContainer())
        return;
    for (const auto& child : root.asContainer()->children()) {
        if (child->visible() && !child->isMask()) {
            visit(*child, depth);
            visitShown(*child, depth + 1, visit);
        }
    }
}

// An empty field and an object that is no field look alike to callers.
std::string textOf(const DisplayObject& object) {
    const auto* field = dynamic_cast<const TextField*>(&object);
    return field ? field->text() : "";
}

/// From the bottom up.
void collect(const DisplayObject& root, std::string_view name, Objects& found) {
    const bool byText = name.starts_with('=');
    // After "=", the rest is compared with the whole text, dots included. Otherwise
    // "load_mc.ok_btn" looks for load_mc at any depth, then for ok_btn at any depth below it.
    const size_t dot = byText ? std::string_view::npos : name.find('.');
    visitShown(root, 0, [&](DisplayObject& object, int) {
        if (byText ? textOf(object) != name.substr(1) : object.name() != name.substr(0, dot))
            return;
        if (dot == std::string_view::npos)
            found.push_back(shared(&object));
        else
            collect(object, name.substr(dot + 1), found);
    });
}

Objects findAll(std::string_view name) {
    Objects found;
    collect(Stage::current(), name, found);
    return found;
}

bool holds(const DisplayObject& outer, const DisplayObject& inner) {
    return &outer == &inner || (outer.asContainer() && outer.asContainer()->contains(&inner));
}

// The picked target is used without a null check, so pick has to return an object for every point
// tried.
bool reaches(const DisplayObject& object, Point point) {
    const InteractiveObject* target = Stage::current().pick(point);
    if (holds(object, *target))
        return true;
    // A caption counts as reached through the control that it lies on, or that it is part of.
    const bool isControl = target != &Stage::current() && object.hitTestPoint(point, true);
    // The stage is ruled out as the shared parent because it holds everything, so any caption
    // under any top-level control would count.
    return isControl && (holds(*target, object) || (!textOf(object).empty() && holds(*target->parent(), object) &&
                                                    target->parent() != &Stage::current()));
}

std::optional<Point> reachablePoint(const DisplayObject& object) {
    const Rectangle area = object.getBounds(nullptr).intersection({0, 0, Stage::WIDTH, Stage::HEIGHT});
    if (area.isEmpty())
        return std::nullopt;
    std::vector<Point> probes;
    // Probes sit at cell centres: an area 90 wide from x = 0 is tried at 5, 15, up to 85.
    for (int row = 0; row < PROBES; ++row)
        for (int column = 0; column < PROBES; ++column)
            probes.push_back(
                {area.x + area.width * (column + 0.5) / PROBES, area.y + area.height * (row + 0.5) / PROBES});
    // The middle is tried first, and ties keep their row order, so the same scene gives the same
    // point.
    std::ranges::stable_sort(probes, {}, [&](Point probe) { return (probe - area.centre()).length(); });
    const auto hit = std::ranges::find_if(probes, [&](Point probe) { return reaches(object, probe); });
    return hit != probes.end() ? std::optional(*hit) : std::nullopt;
}

} // namespace

// An object takes precedence over a name, and the bare point counts only when both are absent.
// Candidates run from last to first, because the topmost match was collected last.
Point Spot::locate() const {
    if (!object && name.empty())
        return point;
    const Objects candidates = object ? Objects{object} : findAll(name);
    for (auto candidate = candidates.rbegin(); candidate != candidates.rend(); ++candidate)
        if (const std::optional<Point> reachable = reachablePoint(**candidate))
            return *reachable;
    throw Error(
        fmt::format("\"{}\" {}.", name, candidates.empty() ? "is not showing" : "cannot be reached by the pointer"));
}

std::shared_ptr<DisplayObject> find(std::string_view name) {
    const Objects found = findAll(name);
    return found.empty() ? nullptr : found.back();
}

std::vector<std::string> texts() {
    std::vector<std::string> all;
    visitShown(Stage::current(), 0, [&](const DisplayObject& object, int) {
        if (std::string text = textOf(object); !text.empty())
            all.push_back(std::move(text));
    });
    return all;
}

// The text must lie within a single field.
bool shows(std::string_view text) {
    return std::ranges::any_of(texts(),
                               [text](const std::string& each) { return each.find(text) != std::string::npos; });
}

std::string tree() {
    std::string lines;
    visitShown(Stage::current(), 0, [&](const DisplayObject& object, int depth) {
        const std::string text = textOf(object);
        // Skipping an object does not skip its children. They keep their real depth, so the
        // indentation can jump by more than one.
        if (object.name().empty() && text.empty())
            return;
        const Rectangle box = object.getBounds(nullptr);
        lines += fmt::format("{:{}}{} [{:.0f},{:.0f} {:.0f}x{:.0f}]{}\n", "", depth, object.name(), box.x, box.y,
                             box.width, box.height, text.empty() ? "" : fmt::format(" {:?}", text));
    });
    return lines;
}

} // namespace ks::drive
