// Helpers that build the nodes of the popups.
#include "popups/PopupNodes.h"

#include "platform/ui/Image.h"

#include <string>

namespace popup_nodes {

namespace {

// Builds popup node trees from slash-separated paths. makeNode() finds the parent by the path
// before the last slash and creates the last part under it; the other builders call it and add
// components, so parents have to be built before their children.
std::string leafName(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

} // namespace

engine::Node* makeNode(engine::Node* root, std::string_view path, engine::Vec2 size, engine::Vec2 position)
{
    const std::size_t slash = path.rfind('/');
    // Inactive nodes are included so that parts can be added under a panel makeScreenPanel() has
    // already hidden. The result is used unchecked, so a path with a missing parent would
    // dereference null.
    engine::Node* parent
        = slash == std::string_view::npos ? root : root->find(path.substr(0, slash), engine::Lookup::IncludeInactive);
    engine::Node* created = parent->createChild(leafName(path));
    created->transform().size = size;
    created->transform().localPosition = position;
    return created;
}

engine::Image* makeImage(engine::Node* root, std::string_view path, engine::Vec2 size, engine::Vec2 position,
    engine::Color color, std::string_view sprite)
{
    auto* image = makeNode(root, path, size, position)->addComponent<engine::Image>();
    image->setColor(color);
    if (!sprite.empty()) {
        image->setSprite(std::string(sprite));
    }
    return image;
}

engine::Text* makeLabel(engine::Node* root, std::string_view path, engine::Vec2 size, engine::Vec2 position,
    float fontSize, engine::Color color, engine::TextAlignment alignment)
{
    auto* label = makeNode(root, path, size, position)->addComponent<engine::Text>();
    label->setFontSize(fontSize);
    label->setAlignment(alignment);
    label->setColor(color);
    return label;
}

engine::Button* makeButton(engine::Node* root, std::string_view path, engine::Vec2 size, engine::Vec2 position,
    engine::Color color, float fontSize)
{
    engine::Node* node = makeImage(root, path, size, position, color)->node();
    auto* button = node->addComponent<engine::Button>();
    // The label's path runs through the button's own node, so the image node must exist first. The
    // empty position centres the label, and the shared size lets it cover the whole button.
    engine::Text* label = makeLabel(root, std::string(path) + "/Text", size, {}, fontSize);
    label->setFontStyle(engine::FontStyle::Bold);
    return button;
}

engine::Node* makeScreenPanel(engine::Node* root, std::string_view path)
{
    engine::Node* panel = makeNode(root, path, kScreenSize);
    // Only the panel itself is switched off; children added later appear together with it once it
    // is activated.
    panel->setActive(false);
    return panel;
}

} // namespace popup_nodes
