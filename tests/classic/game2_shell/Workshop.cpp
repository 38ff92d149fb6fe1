/*
 * Works the castle builder through simulated keys, clicks and drags, then reads the outcome from
 * the live editor instead of the screen's pixels. A test opens the builder first, since the other
 * helpers act on whatever screen is up.
 */
#include "Workshop.h"

namespace ks::test {

using namespace classic::game2;

void Workshop::openBuilder(const classic::ModuleEdition& edition) {
    launch(edition);
    choose("dizeroBuilder_btn");
    ASSERT_EQ(state(), AppState::EDITOR);
}

void Workshop::importText(std::string_view text) {
    command("L");
    choose("import_btn");
    drive::paste(text);
    choose("import_btn");
}

void Workshop::importEntries(const Entries& entries) {
    importText(DizeroCode{.dizeroData = entries}.toString());
}

void Workshop::saveAs(std::string_view name) {
    command("S");
    drive::click("name_txt");
    // Selects what the field already holds, so the typed name replaces it instead of joining it.
    drive::key("Ctrl+A");
    drive::type(name);
    choose("save_btn");
}

void Workshop::command(std::string_view key) {
    drive::key(key);
    drive::wait(320);
}

Editor& Workshop::editor() const {
    // Throws std::bad_cast when another screen is up.
    return dynamic_cast<Editor&>(*navigator().screen());
}

DizeroCode Workshop::exported() const {
    DizeroCode code;
    EXPECT_TRUE(code.fromString(editor().castle().exportCode()));
    return code;
}

void Workshop::clickAt(double x, double y) const {
    dragSlowly(at(x, y), at(x, y));
}

void Workshop::dragSlowly(Point from, Point to) {
    drive::move(from);
    // Frames pass between the steps so that per-frame code meets the press, the move and the
    // release one after another.
    drive::waitFrames(2);
    drive::press();
    drive::waitFrames(2);
    drive::move(to);
    drive::waitFrames(2);
    drive::release();
    drive::waitFrames(2);
}

void Workshop::slideTo(std::string_view slider, double share) {
    const Rectangle box = drive::find(slider)->getBounds(nullptr).inflated(-4, 0);
    drive::click({box.x + share * box.width, box.centre().y});
}

} // namespace ks::test
