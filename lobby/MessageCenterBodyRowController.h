// One row of the message centre: the message's text, how long ago it came, its read mark, and
// what a touch opens.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

#include <map>
#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

class MessageCenterController;

class MessageCenterBodyRowController : public engine::Component {
public:
    engine::Image* btnFrame = nullptr;
    engine::Text* messageText = nullptr;
    engine::Text* timeText = nullptr;
    engine::Image* readIcon = nullptr;
    engine::Json messageItem;

    // The read-mark pictures, "Read" and "Unread".
    const std::map<std::string, std::string>& StringSpriteDictionary() const { return m_readIconSprite; }
    void setStringSpriteDictionary(const std::map<std::string, std::string>& entries);

    // Shows the message; the frame turns grey once it is read.
    void setMessageData(const engine::Json& item);
    // Opens the message's link or its tournament's page, marking it read first.
    void OnClickRow();

    // The message label's place and the range of its font sizes.
    static constexpr float kMessageY = -65;
    static constexpr float kMessageHeight = 113;
    static constexpr float kMinFontSize = 22;
    static constexpr float kMaxFontSize = 28;

protected:
    void start() override;

private:
    MessageCenterController* owner() const;

    std::map<std::string, std::string> m_readIconSprite;
};
