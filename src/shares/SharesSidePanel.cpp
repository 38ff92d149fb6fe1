/*
 * Lays out a login strip above headed groups of listing buttons and keeps track of the chosen
 * listing. A click or a picked time frame arrives as a button's SELECT event, passes through
 * select(), which moves the highlight and stores the listing, and then leaves as the panel's own
 * event. Whether someone is logged in is asked anew in draw(), so sections that need a login
 * appear or vanish only at the next redraw.
 */
#include "shares/SharesSidePanel.h"

#include "common/Global.h"
#include "platform/online/OnlineService.h"
#include "platform/widgets/ImageLoader.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "shares/SharesSortButton.h"

namespace ks::shares {
namespace {

using common::Global;

constexpr double MARGIN = 5;
constexpr double GAP = 8;
constexpr double STRIP_HEIGHT = 40;
constexpr double AVATAR_SIZE = STRIP_HEIGHT - 2 * MARGIN;

bool isLoggedIn() {
    return Global::vzi() && Global::vzi()->isLoggedIn();
}

std::shared_ptr<Panel> plainPanel(Component& parent) {
    const auto panel = make<Panel>(&parent);
    panel->setShadow(false);
    panel->setOutline(false);
    return panel;
}

} // namespace

void SharesSidePanel::addChildren() {
    loginPanel = plainPanel(*this);
    loginPanel->setButtonMode(true);
    loginPanel->addEventListener(MouseEvent::CLICK, {this, &SharesSidePanel::logIn});
    loginName = make<Label>(loginPanel.get());
    loginName->setFontSize(12);
    avatar = make<ImageLoader>(loginPanel.get(), MARGIN, MARGIN);
    avatar->setSize(AVATAR_SIZE, AVATAR_SIZE);
    // The picture arrives some time after load(), and draw() has to move the name aside for it.
    avatar->addEventListener(Event::COMPLETE, {this, &Component::invalidate});
    showUser(isLoggedIn());

    sortPanel = plainPanel(*this);
    addSection("Browse By:", false);
    addButton("Most Popular", {"mostviewed", "daily"});
    addButton("Top Rated", {"mostrated", "daily"});
    addButton("Most Recent", {"latest"});
    addSection("Your Items:", true);
    addButton("Your Dizeros", {"user", "shares"});
    addButton("Favorites", {"user", "likes"});
    addSection("Friends:", true);
    addButton("Friends' Dizeros", {"friends", "shares"});
    addButton("Friends' Favorites", {"friends", "likes"});
}

void SharesSidePanel::addSection(std::string heading, bool needsLogin) {
    // addButton() fills the last section, so a section must be added before its buttons.
    sections.push_back({make<Label>(this, 0, 0, std::move(heading)), {}, needsLogin});
}

void SharesSidePanel::addButton(std::string label, Listing listing) {
    const auto& button =
        sections.back().buttons.emplace_back(make<SharesSortButton>(this, std::move(label), std::move(listing)));
    // The choice is stored before the event goes out, so that a listener reading selected() gets
    // the new listing.
    button->addEventListener(Event::SELECT, {this, [this](Event& event) {
                                                 select(*event.targetAs<SharesSortButton>());
                                                 dispatchEvent(Event(Event::SELECT));
                                             }});
}

// standFor() may switch a button's time frame, so it has to run before select() reads the listing.
// {"mostviewed", "weekly"} turns "Most Popular" from daily to weekly and selects it. No event is
// sent.
void SharesSidePanel::setSelected(const Listing& listing) {
    for (const Section& section : sections)
        for (const auto& button : section.buttons)
            if (button->standFor(listing))
                select(*button);
}

void SharesSidePanel::select(const SharesSortButton& chosen) {
    for (const Section& section : sections)
        for (const auto& button : section.buttons)
            button->setSelected(button.get() == &chosen);
    current = chosen.listing();
    invalidate();
}

void SharesSidePanel::logIn() {
    if (!Global::vzi())
        return;
    Global::vzi()->initVZUI({this, &SharesSidePanel::onLogin});
    Global::vzi()->showLogin({});
}

void SharesSidePanel::onLogin(const LoginReply& reply) {
    if (reply.success)
        showUser(reply.loggedIn);
    invalidate();
}

void SharesSidePanel::showUser(bool loggedIn) {
    // Drops the last user's picture first, so that it does not stay beside "LOGIN..." or another
    // name.
    avatar->unload();
    if (!loggedIn)
        return loginName->setText("LOGIN...");
    const OnlineUser user = Global::vzi()->getUserData();
    loginName->setText(user.username);
    avatar->load(user.avatar_url);
}

void SharesSidePanel::draw() {
    loginPanel->setSize(width(), STRIP_HEIGHT);
    // With a loaded avatar the name starts at 2 * 5 + 30 = 40, without one at 10.
    loginName->move(2 * MARGIN + (avatar->loaded() ? AVATAR_SIZE : 0), (STRIP_HEIGHT - loginName->height()) / 2);

    sortPanel->setY(STRIP_HEIGHT + 2 * MARGIN);
    double y = sortPanel->y() + MARGIN;
    // A hidden item is moved too but adds nothing to y, so whatever follows closes up.
    const auto place = [&y](Component& item, double x, bool shown) {
        item.setVisible(shown);
        item.move(x, y);
        if (shown)
            y += item.height() + GAP;
    };
    for (const Section& section : sections) {
        const bool shown = !section.needsLogin || isLoggedIn();
        place(*section.heading, 0, shown);
        for (const auto& button : section.buttons) {
            button->setWidth(width() - 2 * MARGIN);
            // The button works out its height in draw(), from its selection, and place() needs
            // that height at once.
            button->draw();
            place(*button, MARGIN, shown);
        }
        // Sections end up 16 apart: 8 after the last button and 8 more here.
        if (shown && &section != &sections.back())
            y += GAP;
    }
    sortPanel->setSize(width(), y - sortPanel->y());
}

} // namespace ks::shares
