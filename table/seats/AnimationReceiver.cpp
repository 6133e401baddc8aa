// The relay on an animated object.
#include "table/seats/AnimationReceiver.h"

#include "table/scene/BoardCardLayer.h"
#include "table/seats/PlayerArea.h"

#include <any>
#include <string>

void AnimationReceiver::awake()
{
    for (std::string_view notice : kBoardNotices) {
        const std::string name(notice);
        onMessage(name, [this, name](const std::any&) {
            if (BoardCardLayer* board = boardCardLayer.get()) {
                board->AnimationCompleteHandler(name);
            }
        });
    }
    onMessage(std::string(kSeatNotice), [this](const std::any&) {
        if (PlayerArea* seat = playerArea.get()) {
            seat->AnimationCompleteHandler(std::string(kSeatNotice));
        }
    });
}
