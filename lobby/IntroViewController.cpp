// The lobby's home view.
#include "lobby/IntroViewController.h"

#include "core/Global.h"
#include "lobby/DisableGames.h"
#include "lobby/RestrictionCopy.h"
#include "platform/log/Log.h"
#include "platform/ui/ScrollRect.h"

void IntroViewController::onSocketMessage(const engine::Json& packet)
{
    engine::log::debug("home view: packet " + packet["header"]["type"].asString());
}

void IntroViewController::onPlayerRestrictions(const engine::Json& restrictionsObj)
{
    RestrictionCopy::merge(playerRestrictions, restrictionsObj);
}

void IntroViewController::setDisableGames()
{
    disableGames = DisableGames::fromPreference(Global::global != nullptr ? Global::global->preference : engine::Json());
}

void IntroViewController::setScrollUp()
{
    if (scrollRect != nullptr) {
        scrollRect->setVerticalNormalizedPosition(1);
    }
}

void IntroViewController::SetLocalizableString()
{
    engine::log::debug("home view: the texts are not built yet");
}
