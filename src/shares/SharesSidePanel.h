#pragma once

#include "platform/widgets/Component.h"
#include "shares/Listing.h"

#include <memory>
#include <vector>

namespace ks::inline platform {
class ImageLoader;
class Label;
class Panel;
struct LoginReply;
} // namespace ks::inline platform

namespace ks::shares {

class SharesSortButton;

/// The hub's column with the login strip and the choice of listing. It sends `Event::SELECT` when that changes.
class SharesSidePanel : public Component {
public:
    using Component::Component;

    /// A listing that no button stands for changes nothing.
    void setSelected(const Listing& listing);
    const Listing& selected() const { return current; }

    void draw() override;

protected:
    void addChildren() override;

private:
    struct Section {
        std::shared_ptr<Label> heading;
        std::vector<std::shared_ptr<SharesSortButton>> buttons;
        bool needsLogin;
    };

    void addSection(std::string heading, bool needsLogin);
    void addButton(std::string label, Listing listing);
    void select(const SharesSortButton& chosen);
    void logIn();
    void onLogin(const LoginReply& reply);
    void showUser(bool loggedIn);

    std::shared_ptr<Panel> loginPanel;
    std::shared_ptr<Label> loginName;
    std::shared_ptr<ImageLoader> avatar;
    std::shared_ptr<Panel> sortPanel;
    std::vector<Section> sections;
    Listing current;
};

} // namespace ks::shares
