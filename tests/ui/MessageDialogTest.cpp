/*
 * Raises the same message on the title and, after a restart, in the castle editor, and expects the
 * same font, size and place on the stage both times. The title's font is compared with the default
 * style first, so the editor is measured against a reading already checked.
 */
#include "common/Global.h"
#include "platform/text/TextField.h"
#include "platform/widgets/Style.h"
#include "support/Asking.h"
#include "support/Journey.h"
#include "support/SaveNotices.h"

namespace ks::test {
namespace {

using namespace drive;
using common::Global;

struct MessageFace : Journey {
    struct Look {
        std::string font;
        double fontSize;
        /// Where the words lie on the stage.
        Rectangle words;
    };

    /// How the message looks once it has opened, and then it is answered.
    static Look raiseMessage() {
        Global::showOk(notices::PROGRESS_NOT_SAVED_FULL);
        wait(1000);
        const auto text =
            std::dynamic_pointer_cast<TextField>(find(std::string("=") + notices::PROGRESS_NOT_SAVED_FULL));
        const auto ok = find("OKBtn");
        // A missing message yields a placeholder font, which the check on the title refuses,
        // instead of a null being followed.
        if (!text || !ok)
            return {"(not showing)", 0, {}};
        // Read before the click, since answering takes the message away.
        const Look look{text->format().font, text->format().size, text->getBounds(&Stage::current())};
        click("OKBtn");
        wait(500);
        return look;
    }
};

TEST_F(MessageFace, AMessageInTheCastleEditorIsSetInTheGamesOwnFaceAsOnTheTitle) {
    open("menu");
    const Look onTitle = raiseMessage();
    EXPECT_EQ(onTitle.font, Style().fontName);

    restart();
    open("editor");
    ASSERT_TRUE(reaches("editor"));
    const Look inEditor = raiseMessage();
    EXPECT_EQ(inEditor.font, onTitle.font);
    EXPECT_EQ(inEditor.fontSize, onTitle.fontSize);
    EXPECT_EQ(inEditor.words, onTitle.words) << "the same words take the same room on the plate";
    EXPECT_FALSE(find("OKBtn")) << "answered";
    EXPECT_EQ(state(), "editor");
}

} // namespace
} // namespace ks::test
