#pragma once

#include "Session.h"
#include "classic/game2/builder/Editor.h"

namespace ks::test {

/// A session that works in the castle builder.
class Workshop : public Session {
protected:
    using Entries = std::vector<std::string>;

    /// A new run, as far as the builder.
    void openBuilder(const classic::ModuleEdition& edition);
    /// Through the load dialog.
    static void importText(std::string_view text);
    static void importEntries(const Entries& entries);
    static void saveAs(std::string_view name);
    /// Presses a key, and lets any popup finish fading.
    static void command(std::string_view key);

    classic::game2::Editor& editor() const;
    classic::game2::DizeroCode exported() const;
    Entries entries() const { return *exported().dizeroData; }
    /// Where a point of the castle's world lies on the stage.
    Point at(double x, double y) const { return editor().workArea().world->localToGlobal({x, y}); }
    /// Moves there first, as a mouse does.
    void clickAt(double x, double y) const;
    static void dragSlowly(Point from, Point to);
    static void slideTo(std::string_view slider, double share);
};

} // namespace ks::test
