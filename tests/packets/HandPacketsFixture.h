// A seated cash table for the hand packets: the player on seat 0, opponents on 2 and 5, a hold'em
// table at no limit, the preference document's defaults with the animations off, and a probe
// packet that shows when the table's queue has its turn back.
#pragma once

#include "tests/table/SeatedTableFixture.h"

#include "session/PreferenceDocument.h"
#include "table/scene/BoardCardLayer.h"
#include "table/scene/Card.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testtable {

class HandPacketsFixture : public SeatedTableFixture {
protected:
    void SetUp() override
    {
        SeatedTableFixture::SetUp();
        state->preference = PreferenceDocument::defaultDocument();
        setOption("show-animations", false);
        sendTableState(0);
        table()->mode = "real";
        table()->gameType = "holdem";
        table()->limitType = "no";
        bridge.clear();
    }

    void setOption(const std::string& key, bool isOn) { state->preference["general"]["game-options"].set(key, isOn); }

    // A packet that hands its turn back at once: the queue is free when it has gone.
    void sendProbe() { deliver("LessThanFullStarted", kChannel); }
    bool isTurnBack() const { return view(0)->delayQueue.empty(); }

    // Sends a probe after the packet under test and tells whether the turn came back by then.
    bool isTurnBackAfter(double seconds)
    {
        runner.advance(seconds);
        return isTurnBack();
    }

    BoardCardLayer* board() const { return view(0)->boardCardLayer(); }
    const Card* holeCard(int32_t seat, std::size_t index) const { return seats()->player(seat)->playercards[index].get(); }
    static bool isFaceDown(const Card* card) { return card != nullptr && card->shownPicture() == "cards/card_back"; }

    static engine::Json cardsOf(const std::vector<std::string>& texts)
    {
        engine::Json list = engine::Json::array();
        for (const std::string& text : texts) {
            list.push(text);
        }
        return list;
    }

    // Deals the player's own cards and two face-down hands, and lets the deal's turn go.
    void dealHands(const std::vector<std::string>& mine)
    {
        engine::Json entries = engine::Json::array();
        entries.push(engine::Json::parse(R"({"seat": 0})").set("cards", cardsOf(mine)));
        entries.push(engine::Json::parse(R"({"seat": 2, "placeholderCards": 2})"));
        entries.push(engine::Json::parse(R"({"seat": 5, "placeholderCards": 2})"));
        deliver("HoleCards", kChannel, engine::Json::object().set("holeCards", entries));
        // A seat's cards come half a second apart; the turn comes back half a second after.
        runner.advance(2);
    }
};

} // namespace testtable
