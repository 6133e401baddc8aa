// The message box's button kinds: the action names of each kind and where its labels come from.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// Where a button label comes from. A label kept "as before" is not touched and shows the text of
// an earlier opening.
struct PopupLabel {
    enum class Source {
        AsBefore,
        // group/key of the game-view language table.
        GameView,
        // group/key of the second desktop-website language table.
        WebsiteView2,
        // The literal first, then group/key of the game-view table when it has the text.
        LiteralThenGameView,
    };

    Source source = Source::AsBefore;
    std::string_view group;
    std::string_view key;
    std::string_view literal;
};

struct PopupButtonKind {
    int32_t code = 0;
    // The single (or left) button's action name, and the right button's (empty for one button).
    std::string_view firstAction;
    std::string_view secondAction;
    PopupLabel firstLabel;
    PopupLabel secondLabel;
};

// The fixed table of button-type codes; a code outside it has one action with an empty name.
class PopupButtonTable {
public:
    static const PopupButtonKind& kind(int32_t code);
    // The action names of a code: one or two entries.
    static std::vector<std::string_view> actions(int32_t code);
    // Codes 0 to 4 and 99 label the single button; all others the left and right buttons.
    static bool labelsSingleButton(int32_t code);
    static const std::vector<PopupButtonKind>& all();
};
