#pragma once

#include "platform/core/Time.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/InputEvents.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// Plays the current runtime as a person would: everything goes in through `StageInput`, and what is found is
/// what can be seen. The journey tests and keepsmash-drive share it. A step that cannot be taken throws `Error`.
namespace ks::drive {

/// A point of the stage, or an object to point at. A text names a visible object in one of two ways:
///
///     "play_btn", "menu_mc.sound_mc"    instance names, each somewhere inside the one before
///     "=NEW GAME"                       the text that it shows
///
/// Of several objects with that name, the topmost that the pointer can reach is taken.
class Spot {
public:
    Spot(double x, double y) : point{x, y} {}
    Spot(Point point) : point(point) {}
    Spot(const char* name) : name(name) {}
    Spot(std::string name) : name(std::move(name)) {}
    template <class T>
    Spot(const std::shared_ptr<T>& object) : object(object), name(object ? object->name() : "(null)") {}

    /// Throws when the object is not showing, or something else takes the pointer all over it.
    Point locate() const;

private:
    Point point;
    std::shared_ptr<DisplayObject> object;
    std::string name;
};

void wait(Millis span);
void waitFrames(int count = 1);
/// Runs frames until the condition holds, and says whether it did within the limit.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition, Millis limit = 30'000);

/// These take no time. On a device without a cursor they are a finger.
void move(const Spot& spot);
void press(const Spot& spot);
void press();
void release(const Spot& spot);
void release();
void wheel(int lines);
void rightClick(const Spot& spot);

/// These let a frame pass after each of their steps, so that code which polls its input sees them.
void click(const Spot& spot);
void touch(const Spot& spot);
void drag(const Spot& from, const Spot& to);

/// Keys are named "A", "7", "Space", "Escape", "Left", "Grave", "Back"..., after any of "Ctrl+", "Shift+", "Alt+".
/// `key` presses and releases, with a frame after each. Holding "Shift" alone also shifts the clicks that follow.
void key(std::string_view chord);
void keyDown(std::string_view chord);
void keyUp(std::string_view chord);
void type(std::string_view text);
void paste(std::string_view text);

void resize(int width, int height);
/// The window loses the focus (the pointer leaves it), `stayAway` runs, and the window gets the focus back.
void switchAway(const std::function<void()>& stayAway);
/// Draws the stage at the window's size into a PNG file, making its folder if need be.
void shot(const std::filesystem::path& file);

/// The topmost visible object of that name (see `Spot`), or none.
std::shared_ptr<DisplayObject> find(std::string_view name);
/// The texts of the visible text fields, from the bottom up.
std::vector<std::string> texts();
/// Whether a visible text contains this one.
bool shows(std::string_view text);
/// The visible objects that have a name or a text, indented, with their bounds.
std::string tree();

} // namespace ks::drive
