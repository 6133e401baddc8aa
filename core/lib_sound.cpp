// The sound manager.
#include "core/lib_sound.h"

#include "core/CoreHooks.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/inc_mode.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioMixer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Services.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"

#include <algorithm>
#include <string>

// Maps sound numbers to clip names and clip names to players, and drives the audio source of each
// player. The constructor fills the two lookup tables, then awake() creates one source per clip of
// the default set, so sound calls made before awake() find no source and do nothing. The per-sound
// calls all resolve their number through sourceOf(), while playSound() first asks the core hook
// which table has the focus. onPreferenceSet() later rebinds the same sources to clips of other
// sets and recomputes their volumes; the keys of the clip map stay those of the default set.
lib_sound* lib_sound::sound = nullptr;

namespace {

constexpr float kFullVolume = 1.0F;
constexpr float kPercent = 100.0F;

// The result has no trailing slash ("Audio/Default"), so a caller that wants a single clip adds
// "/" and the clip name.
std::string soundSetFolder(std::string_view set)
{
    return std::string(lib_sound::kAudioFolder) + std::string(set);
}

// Percent volumes of the preference document, 0 to 100.
float percentOf(const engine::Json& value)
{
    // Values outside the range are pulled to its ends, 130 to 100 and -5 to 0, so dividing by
    // kPercent later gives a source volume between 0 and 1.
    return std::clamp(Format::ToFloat(value), 0.0F, kPercent);
}

} // namespace

const std::optional<engine::AudioClip>& lib_sound::AudioPlayer::getClip() const
{
    return audioSource->clip();
}

void lib_sound::AudioPlayer::setClip(std::optional<engine::AudioClip> clip)
{
    audioSource->setClip(std::move(clip));
}

lib_sound::lib_sound()
{
    using M = inc_mode;
    // The numbers mapped to "Bet" all resolve to one source, so stopping, muting or changing the
    // volume of the raise sound does the same to call, blinds and chips.
    clipNames = {
        {M::SOUND_CHECK, "Check"},
        {M::SOUND_BET, "Bet"},
        {M::SOUND_RAISE, "Bet"},
        {M::SOUND_CALL, "Bet"},
        {M::SOUND_BRINGIN, "Bet"},
        {M::SOUND_BBLIND, "Bet"},
        {M::SOUND_SBLIND, "Bet"},
        {M::SOUND_CHIPS, "Bet"},
        {M::SOUND_CHIPSTOPLAYER, "ChipsToPlayer"},
        {M::SOUND_SHOWCARD, "ShowCards"},
        {M::SOUND_DEALINGCARD, "DealingCard"},
        {M::SOUND_FOLIDINGCARD, "FoldingCard"},
        {M::SOUND_YOURTURN, "YourTurn"},
        {M::SOUND_USERTURN, "YourTurn"},
        {M::SOUND_SILENT, "silent"},
        {M::SOUND_TIMEBANK, "TimeBank"},
        {M::SOUND_BUTTONACTION, "ButtonAction"},
        {M::SOUND_GRIVELPOINTS, "GrivelPoints"},
        {M::SOUND_ATMITMANIMATION1, "AtmItm1"},
        {M::SOUND_ATMITMANIMATION2, "AtmItm2"},
        {M::SOUND_BOMB_POT, "Animation_Bombpot"},
        {M::SOUND_WINNING_A_POT, "WinningAPot"},
        {M::SOUND_PLAY_IT_SAFE, "PlayItSafeSound"},
        {M::SOUND_ALL_IN_ANIMATION, "AllInAnimation"},
        {M::SOUND_ALL_IN_IMPACT, "impact"},
        {M::SOUND_ALL_IN_SUSPENSE, "suspense"},
        {M::SOUND_MYSTERY_BOUNTY_BACKGROUND, "Mb_Bg"},
        {M::SOUND_MYSTERY_BOUNTY_INTRO_COIN, "TableCoin"},
        {M::SOUND_MYSTERY_BOUNTY_BOX, "Safe"},
        {M::SOUND_MYSTERY_BOUNTY_SPIN_COIN, "Coin"},
        {M::SOUND_MYSTERY_BOUNTY_PLAYER_COIN, "PlayerCoin"},
        {M::SOUND_MYSTERY_BOUNTY_PLAYER_MB, "PlayerMb"},
        {M::SOUND_JACKPOTBEEP, "JackpotBeep"},
        {M::SOUND_JACKPOTLAST, "JackpotLast"},
        {M::SOUND_JACKPOTBEEP2, "JackpotBeep2"},
        {M::SOUND_DON_WIN, "donwin"},
        {M::SOUND_SLOT_SPIN, "Slot-Machine-Mechanism"},
        {M::SOUND_SLOT_WIN, "Slots-Win"},
        {M::SOUND_SLOT_STOP, "Slot-Machine-Stop"},
        {M::SOUND_SLOT_LOSE, "Slot-Machine-Lose-Auto-spin"},
        {M::SOUND_FLEETOR_SEAT, "FleetorSeat"},
    };
    // Order matters where two keys reach one clip: "begin-turn" and "user-turn" both end at
    // "YourTurn", so the later entry, "user-turn", decides its set and volume. "chips" is the one
    // key that reaches the "Bet" clip and so governs every betting sound.
    clipNumberForPreference = {
        {"grivel-points", M::SOUND_GRIVELPOINTS},
        {"begin-turn", M::SOUND_YOURTURN},
        {"fleetor-new-table", M::SOUND_FLEETOR_SEAT},
        {"bomb-pot", M::SOUND_BOMB_POT},
        {"button-action", M::SOUND_BUTTONACTION},
        {"check", M::SOUND_CHECK},
        {"chip-gather", M::SOUND_CHIPSTOPLAYER},
        {"chips", M::SOUND_CHIPS},
        {"fold", M::SOUND_FOLIDINGCARD},
        {"new-pot-card", M::SOUND_SHOWCARD},
        {"new-user-card", M::SOUND_DEALINGCARD},
        {"slot-machine-spin", M::SOUND_SLOT_SPIN},
        {"slot-machine-win", M::SOUND_SLOT_WIN},
        {"time-bank-countdown", M::SOUND_TIMEBANK},
        {"user-turn", M::SOUND_USERTURN},
        {"winning-DON", M::SOUND_DON_WIN},
        {"winning-a-pot", M::SOUND_WINNING_A_POT},
        {"Mb_Bg", M::SOUND_MYSTERY_BOUNTY_BACKGROUND},
        {"TableCoin", M::SOUND_MYSTERY_BOUNTY_INTRO_COIN},
        {"Safe", M::SOUND_MYSTERY_BOUNTY_BOX},
        {"Coin", M::SOUND_MYSTERY_BOUNTY_SPIN_COIN},
        {"PlayerCoin", M::SOUND_MYSTERY_BOUNTY_PLAYER_COIN},
        {"PlayerMb", M::SOUND_MYSTERY_BOUNTY_PLAYER_MB},
    };
}

void lib_sound::awake()
{
    // This test comes before any setup, so a second instance leaves the shared pointer alone and
    // creates no sources.
    if (sound != nullptr && sound != this) {
        m_isDuplicate = true;
        engine::log::info("sound: a second sound manager removed itself");
        node()->destroyComponent(this);
        return;
    }
    keepInstanceIn(sound);
    keepRootAcrossSceneLoads();

    engine::AudioMixer& mixer = engine().services().audio();
    for (engine::AudioClip& clip : engine().services().audioClips().clipsIn(soundSetFolder(kDefaultSoundSet))) {
        AudioPlayer player;
        // The source must exist before setClip(), which forwards straight to it.
        player.audioSource = mixer.createSource();
        // The name is copied first because the next line moves the clip away, and the name is
        // still needed as the map key.
        const std::string name = clip.name;
        player.setClip(std::move(clip));
        clips.insert_or_assign(name, std::move(player));
    }
    // Kept outside the clip map, so preferences never bind a clip to it, but allSources() includes
    // it and the master volume therefore reaches it.
    audioSourceForOneShot = mixer.createSource();
    engine::log::info("sound: " + std::to_string(clips.size()) + " clips of the default sound set loaded");
}

// False when the hook is not installed or no table has the focus, so table sounds stay silent
// then. With table 2 focused, channel 1 gives false and channel 2 gives true.
bool lib_sound::isOnScreen(int32_t channel) const
{
    const CoreHooks& hooks = CoreHooks::of(engine());
    if (!hooks.focusedTable) {
        return false;
    }
    const std::optional<int32_t> focused = hooks.focusedTable();
    return focused.has_value() && *focused == channel;
}

// Looks up number to clip name, then clip name to player, and gives null if either step fails. The
// pointer is borrowed: the player in the clip map shares ownership of the source.
engine::AudioSource* lib_sound::sourceOf(int32_t mode) const
{
    const auto name = clipNames.find(mode);
    if (name == clipNames.end()) {
        return nullptr;
    }
    const auto player = clips.find(name->second);
    return player == clips.end() ? nullptr : player->second.audioSource.get();
}

// Since awake() gives each clip its own source, none is listed twice, which lets onPreferenceSet()
// multiply by the master volume exactly once per source.
std::vector<engine::AudioSource*> lib_sound::allSources() const
{
    std::vector<engine::AudioSource*> sources;
    for (const auto& [name, player] : clips) {
        sources.push_back(player.audioSource.get());
    }
    if (audioSourceForOneShot) {
        sources.push_back(audioSourceForOneShot.get());
    }
    return sources;
}

void lib_sound::playSound(int32_t channel, int32_t mode)
{
    if (mode != inc_mode::SOUND_MYSTERY_BOUNTY_BACKGROUND && !isOnScreen(channel)) {
        return;
    }
    engine::AudioSource* source = sourceOf(mode);
    if (source == nullptr) {
        return;
    }
    if (mode == inc_mode::SOUND_ALL_IN_SUSPENSE) {
        // Looping is switched back on at each call, so an earlier unloopSound() does not outlast
        // the next play of the suspense.
        if (!source->isLooping()) {
            source->setLoop(true);
        }
        // A suspense that was paused goes on where it stopped; one that was moved to a position
        // while stopped (a table taking the focus back) starts there.
        const double position = source->time();
        if (position == 0) {
            source->play();
        } else if (source->isPaused()) {
            source->unpause();
        } else if (!source->isPlaying()) {
            // play() starts from the beginning, so the position was read beforehand and is set
            // again afterwards: a source stopped at 3.5 seconds goes on from 3.5. A suspense that
            // is already playing past position 0 matches no branch and runs on undisturbed.
            source->play();
            source->setTime(position);
        }
        return;
    }
    source->play();
}

void lib_sound::playSoundForLobby(int32_t mode)
{
    if (engine::AudioSource* source = sourceOf(mode)) {
        source->play();
    }
}

void lib_sound::stopSound(int32_t mode)
{
    // The forced-stop number has no entry in the clip table, so without this swap the lookup would
    // give null and nothing would stop.
    if (mode == inc_mode::SOUND_ALL_IN_SUSPENSE_FOR_FORCED_STOP) {
        mode = inc_mode::SOUND_ALL_IN_SUSPENSE;
    }
    if (engine::AudioSource* source = sourceOf(mode)) {
        source->stop();
    }
}

void lib_sound::pauseSound(int32_t mode)
{
    if (engine::AudioSource* source = sourceOf(mode)) {
        source->pause();
    }
}

void lib_sound::unpauseSound(int32_t mode)
{
    if (engine::AudioSource* source = sourceOf(mode)) {
        source->unpause();
    }
}

void lib_sound::muteSound(int32_t mode)
{
    if (engine::AudioSource* source = sourceOf(mode)) {
        source->setMute(true);
    }
}

void lib_sound::unmuteSound(int32_t mode)
{
    if (engine::AudioSource* source = sourceOf(mode)) {
        source->setMute(false);
    }
}

void lib_sound::loopSound(int32_t mode)
{
    if (engine::AudioSource* source = sourceOf(mode)) {
        source->setLoop(true);
    }
}

void lib_sound::unloopSound(int32_t mode)
{
    if (engine::AudioSource* source = sourceOf(mode)) {
        source->setLoop(false);
    }
}

bool lib_sound::isSoundLooping(int32_t mode) const
{
    const engine::AudioSource* source = sourceOf(mode);
    return source != nullptr && source->isLooping();
}

bool lib_sound::isSoundPlaying(int32_t mode) const
{
    const engine::AudioSource* source = sourceOf(mode);
    return source != nullptr && source->isPlaying();
}

float lib_sound::getVolume(int32_t mode) const
{
    const engine::AudioSource* source = sourceOf(mode);
    // A result of 0 can mean either a missing sound or a source turned down to zero; sourceOf()
    // tells them apart.
    return source != nullptr ? source->volume() : 0.0F;
}

// The value goes to the source unclamped and lasts until the next applied preference, which
// recomputes every volume.
void lib_sound::setVolume(int32_t mode, float volume)
{
    if (engine::AudioSource* source = sourceOf(mode)) {
        source->setVolume(volume);
    }
}

double lib_sound::getSoundTime(int32_t mode) const
{
    const engine::AudioSource* source = sourceOf(mode);
    return source != nullptr ? source->time() : 0.0;
}

void lib_sound::setSoundTime(int32_t mode, double time)
{
    if (engine::AudioSource* source = sourceOf(mode)) {
        source->setTime(time);
    }
}

double lib_sound::getSoundLength(int32_t mode) const
{
    const engine::AudioSource* source = sourceOf(mode);
    return source != nullptr ? source->length() : 0.0;
}

float lib_sound::getVolumeByAudioSource(const engine::AudioSource& source)
{
    return source.volume();
}

void lib_sound::setVolumeByAudioSource(engine::AudioSource& source, float volume)
{
    source.setVolume(volume);
}

void lib_sound::playSoundOneShot(const engine::AudioClip& clip, float volume)
{
    if (audioSourceForOneShot) {
        audioSourceForOneShot->playOneShot(clip, volume);
    }
}

// Keys match exactly, including case. "fold" leads to SOUND_FOLIDINGCARD and from there to
// "FoldingCard"; an unknown key gives no value.
std::optional<std::string> lib_sound::getAudioClipNameByKey(std::string_view key) const
{
    for (const auto& [preferenceKey, number] : clipNumberForPreference) {
        if (preferenceKey == key) {
            const auto name = clipNames.find(number);
            if (name != clipNames.end()) {
                return name->second;
            }
        }
    }
    return std::nullopt;
}

bool lib_sound::isPackagedSoundSet(std::string_view name) const
{
    // The name comes from the user's document: it may only pick one folder directly under
    // "Audio/", never a path.
    if (name.empty() || name.size() > 64 || name.front() == '.') {
        return false;
    }
    // Slashes are not in the accepted set, so "Default/x" fails here, while "../Default" already
    // failed on its leading dot.
    const bool plain = std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'
            || c == '.' || c == ' ';
    });
    // The folder is looked up only after the name has passed the character test, and a folder
    // without clips counts as no set.
    return plain && !engine().services().audioClips().clipsIn(soundSetFolder(name)).empty();
}

void lib_sound::onPreferenceSet(const engine::Json& preference)
{
    if (Global::global == nullptr || !Global::global->isNextPahseAccount()) {
        return;
    }
    const engine::Json sounds = preference["sounds"];
    // Both settings are required before anything is touched, so an incomplete section leaves clips
    // and volumes unchanged.
    if (!sounds.isObject() || !sounds.has("master-volume") || !sounds.has("sound-list-v2")) {
        engine::log::info("sound: the preference has no sound settings; the sounds stay as they are");
        return;
    }
    const float master = percentOf(sounds["master-volume"]);
    const engine::Json list = sounds["sound-list-v2"];

    // The master step at the end multiplies the current volume, so each source must first return
    // to full. Otherwise applying a master of 50 twice would leave a sound without a preference
    // key at 0.25 instead of 0.5.
    for (engine::AudioSource* source : allSources()) {
        source->setVolume(kFullVolume);
    }
    for (const auto& [key, number] : clipNumberForPreference) {
        const auto clipName = clipNames.find(number);
        if (clipName == clipNames.end()) {
            continue;
        }
        // A key missing from the list falls back to the default set at 100 percent, which undoes
        // an earlier choice for that sound.
        std::string target(kDefaultSoundSet);
        float volume = kPercent;
        if (list.has(key)) {
            const engine::Json entry = list[key];
            target = Format::ToString(entry["target"]);
            // An entry without a volume keeps the document's default, full volume.
            if (entry.has("volume")) {
                volume = percentOf(entry["volume"]);
            }
        }
        if (!isPackagedSoundSet(target)) {
            engine::log::warn("sound: \"" + key + "\" names no packaged sound set; the default set plays");
            target = std::string(kDefaultSoundSet);
        }
        const auto player = clips.find(clipName->second);
        // A name in the table whose clip the default set did not contain has no player to bind to.
        if (player == clips.end()) {
            continue;
        }
        // A set without this clip binds nothing, so the sound is silent.
        player->second.setClip(engine().services().audioClips().find(soundSetFolder(target) + "/" + clipName->second));
        // Stored as the sound's own share of full volume; the master is applied after the loop.
        player->second.audioSource->setVolume(volume / kPercent);
    }
    // Runs last so that it scales the finished per-sound volumes: a sound at 40 percent with a
    // master of 50 ends at 0.4 * 50 / 100 = 0.2.
    for (engine::AudioSource* source : allSources()) {
        source->setVolume(source->volume() * master / kPercent);
    }
}
