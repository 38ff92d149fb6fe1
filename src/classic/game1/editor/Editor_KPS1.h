#pragma once

#include "classic/game1/editor/Editor.h"

namespace ks::classic::game1 {

/// The base edition's editor. A click places a piece, and a castle lasts only as the code that the player copies.
class Editor_KPS1 final : public Editor {
public:
    explicit Editor_KPS1(ContextPtr context) : Editor(std::move(context), BASE.ammunitionKinds) {}

private:
    void setUp() override;
    void handleEmptyPress(const PieceType& type, Point stagePoint) override;
    void moveDragged() override;
    void refuseImport() override;

    void showField(const std::string& popUp, std::string_view text);
    void handleImport();
};

} // namespace ks::classic::game1
