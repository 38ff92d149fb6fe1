#include "platform/widgets/ContextMenuView.h"
#include "platform/core/Runtime.h"
#include "platform/display/ContextMenu.h"
#include "platform/display/Key.h"
#include "platform/display/Stage.h"
#include "platform/display/StageInput.h"
#include "platform/text/TextField.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace ks::test {
namespace {

std::shared_ptr<Sprite> addBox(DisplayObjectContainer& parent, const Rectangle& area) {
    const auto box = parent.addChild(make<Sprite>());
    box->graphics().beginFill(0xFFFFFF);
    box->graphics().drawRect(area);
    return box;
}

/// A screen, and in it a game that offers a menu of one choice.
struct ContextMenus : testing::Test {
    ContextMenus() { offerMenu(); }

    void offerMenu() {
        screen = addBox(stage, {0, 0, 800, 550});
        game = addBox(*screen, {0, 0, 800, 550});
        addBox(*game, {100, 100, 50, 50});
        const auto menu = std::make_shared<ContextMenu>();
        menu->items.push_back({.caption = "Toggle Fullscreen", .onSelect = unowned([this] { ++chosen; })});
        game->setContextMenu(menu);
    }

    bool isOpen() const {
        return std::ranges::any_of(stage.children(),
                                   [](const auto& child) { return dynamic_cast<ContextMenuView*>(child.get()); });
    }

    void pressAt(Point point) {
        input.mouseDown(point);
        input.mouseUp(point);
    }

    void openMenu() {
        // From off the game, so that the pointer finds it.
        input.mouseMove({820, 20});
        input.rightClick({400, 300});
    }

    void key(int code) {
        input.keyDown(code);
        input.keyUp(code);
    }

    Runtime runtime;
    Stage& stage = Stage::current();
    StageInput& input = StageInput::current();
    std::shared_ptr<Sprite> screen;
    std::shared_ptr<Sprite> game;
    int chosen = 0;
};

// A menu's choices act on what offered it: once that leaves the stage, however it goes, the menu goes with it, and
// nothing of it is left over the screen that comes next.
TEST_F(ContextMenus, AMenuClosesWhenWhatOfferedItLeavesTheStage) {
    const struct {
        const char* leaving;
        std::function<void()> act;
    } cases[] = {
        {"the game taken off", [this] { game->removeFromParent(); }},
        {"the screen around it taken off", [this] { screen->removeFromParent(); }},
        {"the game destroyed", [this] { game->destroy(); }},
    };
    for (const auto& [leaving, act] : cases) {
        stage.removeChildren();
        offerMenu();
        // From off the game, so that the pointer finds the new one.
        input.mouseMove({820, 20});
        input.rightClick({120, 120});
        ASSERT_TRUE(isOpen()) << "a right-click within the game";
        act();
        EXPECT_FALSE(isOpen()) << leaving;
    }
    EXPECT_EQ(chosen, 0);
}

// An open menu catches every press: what is raised above the stage's other children after it opens (the control
// strip, as a message raises it) stays beneath it, and a press there only closes the menu.
TEST_F(ContextMenus, AnOpenMenuStaysAboveWhatIsRaisedAfterItAndTakesThePressMeantForThat) {
    const auto strip = addBox(stage, {780, 0, 30, 120});
    int stripPressed = 0;
    strip->addEventListener(MouseEvent::MOUSE_DOWN, unowned([&] { ++stripPressed; }));
    int gamePressed = 0;
    stage.addEventListener(MouseEvent::MOUSE_DOWN, unowned([&] { ++gamePressed; }));

    input.rightClick({400, 300});
    ASSERT_TRUE(isOpen());
    stage.addChild(strip);
    strip->bringToFront();
    pressAt({795, 20});

    EXPECT_EQ(stripPressed, 0);
    EXPECT_EQ(gamePressed, 0) << "a press beside the menu only closes it";
    EXPECT_FALSE(isOpen());
    pressAt({795, 20});
    EXPECT_EQ(stripPressed, 1);
}

// Escape and the back key close an open menu, as a desktop's and a phone's menus close, and go no further: neither the
// game that has the focus nor a listener of the stage (the game's own back key, the shell's) hears them, and whoever
// sent the key is told that it was used, so that a phone does not take the back key for leaving the application.
// However the key comes: from the keyboard to the stage or to a game with the focus, or sent to the stage as the
// control strip sends its back key.
TEST_F(ContextMenus, EscapeAndTheBackKeyCloseAnOpenMenuAndGoNoFurther) {
    const struct {
        const char* way;
        std::function<bool(int)> send;
    } ways[] = {
        {"to the stage", [this](int key) { return input.keyDown(key); }},
        {"to the game with the focus",
         [this](int key) {
             stage.setFocus(game);
             return input.keyDown(key);
         }},
        {"sent to the stage",
         [this](int key) { return stage.dispatchEvent(KeyboardEvent(KeyboardEvent::KEY_DOWN, key)); }},
    };
    int heard = 0;
    stage.addEventListener(KeyboardEvent::KEY_DOWN, unowned([&] { ++heard; }));
    game->addEventListener(KeyboardEvent::KEY_DOWN, unowned([&] { ++heard; }));
    for (const auto& [way, send] : ways)
        for (const auto& [name, key] : {std::pair{"Escape", Key::ESCAPE}, std::pair{"Back", Key::BACK}}) {
            heard = 0;
            stage.setFocus(nullptr);
            input.mouseMove({820, 20});
            input.rightClick({400, 300});
            ASSERT_TRUE(isOpen());
            EXPECT_FALSE(send(key)) << name << " " << way << ": taken, as though a listener had used it";
            input.keyUp(key);
            EXPECT_FALSE(isOpen()) << name << " " << way;
            EXPECT_EQ(heard, 0) << name << " " << way;
        }

    heard = 0;
    input.keyDown(Key::BACK);
    EXPECT_EQ(heard, 1) << "with no menu open, the key reaches the game again";
    EXPECT_EQ(chosen, 0);
}

// While a menu is open it has the keyboard, as a desktop's menus have: any other key, pressed and released there, to
// the stage or to the game with the focus, reaches neither the game nor a listener of the stage (the shell's back key
// among them), and the menu stays. Once Escape has closed it, the next key reaches the game again; but a key pressed
// while it was open, the one that closed it included, is its own to the end: its repeats and its release go nowhere.
// Nor does the release of a key already held when it opened, at which a game may act.
TEST_F(ContextMenus, AnOpenMenuHasTheKeyboardUntilItCloses) {
    std::string atTheStage, inTheGame;
    const auto logInto = [](std::string& log) {
        return unowned([&log](KeyboardEvent& key) { log += key.type() + " " + std::to_string(key.keyCode) + " "; });
    };
    for (const auto type : {KeyboardEvent::KEY_DOWN, KeyboardEvent::KEY_UP}) {
        stage.addEventListener(type, logInto(atTheStage));
        game->addEventListener(type, logInto(inTheGame));
    }
    const auto pressed = [](int code) {
        return "keyDown " + std::to_string(code) + " keyUp " + std::to_string(code) + " ";
    };
    const struct {
        const char* name;
        int code;
    } keys[] = {{"Space", Key::SPACE}, {"Left", Key::LEFT}, {"A", 'A'}, {"Enter", Key::ENTER}};

    for (const bool focused : {false, true})
        for (const auto& [name, code] : keys) {
            const std::string way = std::string(name) + (focused ? " to the game with the focus" : " to the stage");
            stage.setFocus(focused ? game : nullptr);
            openMenu();
            ASSERT_TRUE(isOpen());
            EXPECT_FALSE(input.keyDown(code)) << way << ": taken, as though a listener had used it";
            input.keyUp(code);
            EXPECT_TRUE(isOpen()) << way;
            key(Key::ESCAPE);
            EXPECT_FALSE(isOpen()) << way;
            EXPECT_EQ(atTheStage, "") << way;
            EXPECT_EQ(inTheGame, "") << way;

            key(code);
            EXPECT_EQ(atTheStage, pressed(code)) << way << ", once the menu has closed";
            EXPECT_EQ(inTheGame, focused ? pressed(code) : "") << way << ", once the menu has closed";
            atTheStage.clear();
            inTheGame.clear();
        }

    stage.setFocus(nullptr);
    openMenu();
    input.keyDown(Key::SPACE);
    key(Key::ESCAPE);
    input.keyUp(Key::SPACE);
    EXPECT_EQ(atTheStage, "") << "Space pressed under the menu, released once it has closed";

    openMenu();
    EXPECT_FALSE(input.keyDown(Key::BACK));
    ASSERT_FALSE(isOpen());
    EXPECT_FALSE(input.keyDown(Key::BACK)) << "taken, as though a listener had used it";
    input.keyUp(Key::BACK);
    EXPECT_EQ(atTheStage, "") << "Back, held once it had closed the menu, repeating";

    input.keyDown(Key::SPACE);
    atTheStage.clear();
    openMenu();
    input.keyDown(Key::SPACE);
    input.keyUp(Key::SPACE);
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(atTheStage, "") << "Space, held as the menu opened, repeating and let go under it";
    EXPECT_EQ(chosen, 0);
}

// Nor does what the keys type under an open menu reach the field that has the focus; once it has closed, they do.
TEST_F(ContextMenus, TextTypedUnderAnOpenMenuGoesNowhere) {
    const auto field = game->addChild(make<TextField>(TextFormat{.font = "Courier New", .size = 10}));
    field->setEditable(true);
    stage.setFocus(field);
    openMenu();
    ASSERT_TRUE(isOpen());
    input.textInput("a");
    EXPECT_EQ(field->text(), "");
    key(Key::ESCAPE);
    input.textInput("b");
    EXPECT_EQ(field->text(), "b");
}

} // namespace
} // namespace ks::test
