// The relay on an animated object.
#include "table/seats/AnimationReceiver.h"

#include "table/scene/BoardCardLayer.h"
#include "table/scene/FrameView.h"
#include "table/seats/AnimationView.h"
#include "table/seats/MysteryBountyAniBountyPublishController.h"
#include "table/seats/PlayerArea.h"

#include <algorithm>
#include <any>
#include <iterator>
#include <string>

namespace {

// The pointer form of any_cast gives null instead of throwing when the argument is empty or holds
// another type, a plain char pointer included. Such a message turns into empty text, which matches
// no notice name, so OnAniComplete and OnAniMysteryBounty ignore it.
std::string textOf(const std::any& argument)
{
    const auto* text = std::any_cast<std::string>(&argument);
    return text != nullptr ? *text : std::string();
}

template <std::size_t N>
bool isOneOf(const std::string_view (&names)[N], std::string_view type)
{
    return std::find(std::begin(names), std::end(names), type) != std::end(names);
}

} // namespace

void AnimationReceiver::awake()
{
    for (std::string_view notice : kBoardNotices) {
        const std::string name(notice);
        // The handler runs long after the loop has ended, so it captures its own copy of the name.
        // Frame notices get no subscription here; they arrive as the text of the complete event.
        onMessage(name, [this, name](const std::any&) { OnAniComplete(name); });
    }
    onMessage(std::string(kSeatNotice), [this](const std::any&) { OnAniComplete(std::string(kSeatNotice)); });
    onMessage(std::string(kOnAniComplete), [this](const std::any& argument) { OnAniComplete(textOf(argument)); });
    onMessage(std::string(kOnAniMysteryBounty), [this](const std::any& argument) { OnAniMysteryBounty(textOf(argument)); });
    onMessage(std::string(kOnAniFlash), [this](const std::any& argument) { OnAniFlash(textOf(argument)); });
}

void AnimationReceiver::OnAniComplete(const std::string& type)
{
    // The names in the branches do not overlap, so a type reaches at most one owner. The weak
    // reference is read at the moment of use, and an owner that has gone makes the notice a no-op.
    if (type == kBountySafeTitleAni) {
        if (AnimationView* view = animationView.get()) {
            view->AnimationCompleteHandler(type);
        }
    } else if (isOneOf(kBoardNotices, type)) {
        if (BoardCardLayer* board = boardCardLayer.get()) {
            board->AnimationCompleteHandler(type);
        }
    } else if (isOneOf(kFrameNotices, type)) {
        if (FrameView* frames = frameView.get()) {
            frames->AnimationCompleteHandler(type);
        }
    } else if (type == kSeatNotice) {
        if (PlayerArea* seat = playerArea.get()) {
            seat->AnimationCompleteHandler(type);
        }
    }
}

void AnimationReceiver::OnAniMysteryBounty(const std::string& type)
{
    if (type != kStartBountyPrizeBoxAni) {
        return;
    }
    if (MysteryBountyAniBountyPublishController* publish = mysteryBountyPublic.get()) {
        publish->runPrizeBoxAnimation();
    }
}

void AnimationReceiver::OnAniFlash(const std::string& /*type*/)
{
    // A flash clip's end is the board's small flash ending, whatever text the clip sends.
    if (BoardCardLayer* board = boardCardLayer.get()) {
        // This relies on the small flash standing first in kBoardNotices; reordering that array
        // would report a different ending to the board.
        board->AnimationCompleteHandler(std::string(kBoardNotices[0]));
    }
}
