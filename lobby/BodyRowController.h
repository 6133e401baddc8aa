// One row of the cash-game list: a cash table or a fast-fold pool, and the press that joins it.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

#include <string>
#include <string_view>

namespace engine {
class Image;
class Node;
class Text;
} // namespace engine

// Rows are reused: the list binds another data-set row into the same row on every refresh, so
// every binding sets every element. The row's parts are set by the row builder.
class BodyRowController : public engine::Component {
public:
    // The row's button and background.
    engine::Image* btnFrame = nullptr;
    engine::Text* title = nullptr;
    engine::Text* limitType = nullptr;
    engine::Text* stakes = nullptr;
    engine::Text* players = nullptr;
    // Players per flop, hands per hour, the waiting-list position, the average pot and its caption.
    engine::Text* plfl = nullptr;
    engine::Text* hr = nullptr;
    engine::Text* wait = nullptr;
    engine::Text* avgPot = nullptr;
    engine::Text* avgPotLabel = nullptr;
    // The captions of the players, flop-share and hands-per-hour figures.
    engine::Text* playersLabel = nullptr;
    engine::Text* plflLabel = nullptr;
    engine::Text* hrLabel = nullptr;
    engine::Node* waitIcon = nullptr;
    engine::Node* bombPotIcon = nullptr;
    engine::Node* aofIcon = nullptr;
    engine::Node* reshuffleIcon = nullptr;
    // The game pictures; one shows.
    engine::Node* potImgForHoldem = nullptr;
    engine::Node* potImgForOmaha = nullptr;
    engine::Node* potImgForStud = nullptr;
    engine::Json dataSet;
    // "cash", or "fleetor" for a fast-fold pool.
    std::string cashType = "cash";

    // Binds a row the list has enriched with its display fields.
    void setDataSet(const engine::Json& row);
    // The row's button: opens the cash table, or starts the fast-fold entry of the list.
    void OnClickRow();
    const engine::Json& getDataSet() const { return dataSet; }
    std::string getTitle() const;

    // The limit label: the language text of "No Limit" (also for all-in-or-fold), "Pot Limit" or
    // "Fixed Limit", upper-cased.
    static std::string getLimitText(std::string_view limitType);
    // "NLH", "PLO H/L", "FLO5", "7STUD" ...
    static std::string getLimitAndGameMinimalText(std::string_view limitType, std::string_view gameType);

    void UpdateSkinColor();
    void SetLocalizableString();

protected:
    void start() override;
};
