// Two cash tables of six seats in the client's table scene, slot 0 shown, with the board, seats
// and cards as the scene builds them, the show-cards and win sounds loadable, and the player's
// animations switch.
#pragma once

#include "TableFixture.h"

#include "core/inc_mode.h"
#include "core/lib_sound.h"
#include "platform/audio/AudioClips.h"
#include "platform/json/Json.h"
#include "table/scene/BoardCardLayer.h"
#include "table/scene/Card.h"
#include "table/seats/PlayView.h"
#include "table/seats/PlayerArea.h"

#include <initializer_list>
#include <string>

namespace testtable {

class BoardFixture : public TableFixture {
protected:
    static constexpr int kSeats = 6;

    BoardFixture()
    {
        for (const char* clip : {"Audio/Default/ShowCards", "Audio/Default/WinningAPot", "Audio/Default/ChipsToPlayer"}) {
            engine.services().audioClips().setClip(clip, 1.0);
        }
    }

    void SetUp() override
    {
        openTables(2);
        for (int32_t slot = 0; slot < 2; ++slot) {
            model(slot)->maxSeat = kSeats;
            model(slot)->mode = "real";
            view(slot)->playerView()->setPlayersSeat();
        }
        runner.frame();
    }

    // The player's "show-animations" switch; the other switches keep their defaults.
    void setAnimations(bool on)
    {
        state->preference = engine::Json::parse(std::string(R"({"general": {"game-options": {"show-animations": )")
            + (on ? "true" : "false") + "}}}");
    }

    static engine::Json codes(std::initializer_list<const char*> cards)
    {
        engine::Json list = engine::Json::array();
        for (const char* card : cards) {
            list.push(card);
        }
        return list;
    }

    BoardCardLayer* board(int32_t slot = 0) const { return view(slot)->boardCardLayer(); }
    PlayerArea* seat(int32_t seat, int32_t slot = 0) const { return view(slot)->playerView()->player(seat); }
    bool isSoundPlaying(int32_t sound) const { return lib_sound::sound->isSoundPlaying(sound); }
    void stopSound(int32_t sound) const { lib_sound::sound->stopSound(sound); }
};

} // namespace testtable
