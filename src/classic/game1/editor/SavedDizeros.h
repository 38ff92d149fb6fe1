#pragma once

#include "classic/game1/Context.h"

namespace ks::classic::game1 {

/// The castles that the player has saved in the expansion's store, and the scrolling list that shows them.
/// Owned by the editor, as is the pop-up that it works.
class SavedDizeros : public Object {
public:
    SavedDizeros(ContextPtr context, std::shared_ptr<MovieClip> popUp);

    /// "Dizero N", counting up from the number of saved castles to a name that none of them has.
    std::string unusedName() const;
    /// In place of its namesake, if it has one. Writes the store.
    void save(const std::string& code);

    /// Makes the rows afresh, with the first chosen.
    void showRows();
    std::optional<std::string> chosenCode() const;
    /// The erasure reaches the disk with the store's next write.
    void eraseChosen();

    /// Follows the scroll bar; once a frame.
    void update();

protected:
    void setUp() override;

private:
    std::vector<std::string>::const_iterator findNamed(const std::string& name) const;
    void putInStore() const;
    void choose(const MovieClip* row);
    void moveMarker(double y) const;
    double markerRange() const;

    ContextPtr context;
    std::shared_ptr<MovieClip> popUp;
    std::shared_ptr<MovieClip> list;
    std::shared_ptr<DisplayObject> marker;
    std::vector<std::string> codes;
    std::vector<std::shared_ptr<MovieClip>> rows;
    size_t selectedDizero = 0;
    bool scrolling = false;
};

} // namespace ks::classic::game1
