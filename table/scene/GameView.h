// One table view: the root of one open table's views, its packet queue and its focus hand-over.
#pragma once

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "session/DelayPacketQueue.h"
#include "session/PacketLog.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <functional>
#include <string>
#include <vector>

class AnimationView;
class BoardCardLayer;
class CommonUiBuyInPopup;
class CommonUiLoading;
class CommonUiPopup;
class FrameView;
class PlayView;
class RailTableView;
class TableInfoViewController;
class gameModel;
class padViewController;
class tableView;
class tournamentModel;

namespace engine {
class Node;
}

// The view's node carries this component, the table's gameModel and tournamentModel and a world
// canvas whose sorting order says which table lies in front; the parts of the view sit below it
// (GameViewBuilder). The parts are looked up each time, so none is held across frames.
class TypedAmount;

class GameView : public engine::Component {
public:
    // The models on the same node.
    gameModel* model() const;
    tournamentModel* tournament() const;

    // The parts of the view; null when missing.
    PlayView* playerView() const;
    BoardCardLayer* boardCardLayer() const;
    padViewController* padView() const;
    // The table view a node lies in, or null.
    static GameView* of(const engine::Node* node);

    // The action pad's number pads: the bet slider's and the jackpot skin's restyled one. A
    // confirmed number goes to the callback as typed.
    enum class AmountPad { Slider, Restyled };
    bool isAmountPadOpen(AmountPad pad) const;
    void openAmountPad(AmountPad pad, const std::string& text, const engine::Json& options,
        std::function<void(const TypedAmount&)> callback);
    void closeAmountPad(AmountPad pad);
    // A key of the slider's pad: a digit or "."; the delete key; OK.
    void pressAmountPadKey(std::string_view key);
    void deleteAmountPadDigit();
    void confirmAmountPad();
    // The table's message box with one button, or with OK and Cancel.
    void showMessage(const std::string& text, int32_t kind);
    void askQuestion(const std::string& text, int32_t kind, std::function<void()> onOk);
    // The game buttons for a request of the game server (a time-bank request keeps shown ones);
    // what went wrong with each action that could not be set up.
    std::vector<std::string> layOutGameButtons(const engine::Json& request, bool isTimeBankRequest);
    bool isBookTicked(std::string_view box) const;
    ::tableView* tableView() const;
    FrameView* frameView() const;
    AnimationView* animationView() const;
    // The rail-table widget on the action pad.
    RailTableView* railTableView() const;
    // The root node of this table's popups (the node with the common UI root controller).
    engine::Node* commonUiRootPanel() const;
    CommonUiPopup* messagePopup() const;
    CommonUiLoading* loadingSpinner() const;
    // A popup that holds the seats' touches back is open: the buy-in sheet fully up, the message
    // box, the jackpot deal offer or the key pad.
    bool isSeatTouchBlocked() const;
    // Hides the table's loading spinner.
    void spinOff() const;
    CommonUiBuyInPopup* buyInPopup() const;
    // The table's level-up notice for the seconds, and its system-wide banner with its language key.
    void showLevelUpNotice(const std::string& text, int32_t seconds) const;
    void showBanner(const std::string& text, int32_t seconds, const std::string& key) const;
    // The same with a callback at the end of the countdown (dropped uncalled when another banner
    // replaces it); false when the view has no banner.
    bool showBanner(const std::string& text, int32_t seconds, const std::string& key, std::function<void()> onEnd) const;

    // The top bar shared by every table, handed in when the view is added.
    engine::WeakRef<TableInfoViewController> tableInfoView;
    // The latest packet texts of this table, newest first, for error reports.
    PacketLog messageBuffer;
    // The table's delayed packet queue; a new one is given whenever the slot gets a table.
    DelayPacketQueue delayQueue;
    // Stays -1: a view's slot is its index in the scene root's view array.
    int32_t channel = -1;

    // The view's drawing order among the tables: higher lies in front.
    int sortingOrder() const;
    void setSortingOrder(int order);

    // The table becomes the one shown: its pad and popups show, its mystery-bounty music is heard
    // again, its own all-in suspense resumes, and the top bar follows its seat.
    void OnFocus();
    // The table stops being shown: its pad and popups hide, its mystery-bounty music is muted and
    // the suspense music fades out and stops after 20 ms.
    void OnBlur();
    // Resumes the suspense music where a 6 s loop started at the table's time stamp would stand.
    void playAllInSuspense();
    // Shows or hides the table's action pad and its popup root.
    void setPadAndPopupsShown(bool shown);
    // Resets the board, the seats and the felt.
    void initLayer();
    // Sends "onChannel" with the slot to every component of the view.
    void broadcastOnChannel(int32_t slot);
    // Stops the timers and animations of every part and popup of the table; the table is left.
    void stopTimersAndAnimations();

    // The position in the suspense loop, in seconds with two decimals, for a music that started
    // at `startedAtMillis` (none: at 0) when it is now `nowMillis`.
    static double suspensePosition(std::optional<double> startedAtMillis, double nowMillis);

private:
    engine::Routine runBlur();
    engine::Routine runAllInSuspense();

    // The first component of its type on the view's node, remembered while it lives.
    template <class T>
    T* sibling(engine::WeakRef<T>& known) const;

    engine::RoutineHandle m_blur;
    engine::RoutineHandle m_suspense;
    // What the look-ups found: the models are asked for several times by every packet.
    mutable engine::WeakRef<gameModel> m_model;
    mutable engine::WeakRef<tournamentModel> m_tournament;
    mutable engine::WeakRef<CommonUiLoading> m_spinner;
};
