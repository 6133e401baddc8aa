// Small helpers shared by screens: ordinals, padding, percentages, prize texts, layout widths.
#pragma once

#include "platform/json/Json.h"

#include <cstdint>
#include <string>
#include <string_view>

// Stateless; every operation is static.
class Common {
public:
    // "1st", "2nd", "3rd", "4th", "11th" ...; the bare number when the profile's language is "zho".
    static std::string getOrdinal(int32_t number);
    // The text filled on the left up to the width (in characters); unchanged for a negative width.
    static std::string pad(std::string_view text, int32_t width, char padCharacter);
    // "a / b" as a percentage text; empty for a text of another form or a divisor of 0.
    static std::string getRationalToPercentage(std::string_view ratio, bool skipZero);
    // The text of one prize item or an array of them; several cash items show as one sum.
    static std::string getPrizes(const engine::Json& prize, std::string_view mode);
    static std::string getOauthTokenType(bool isTicket);

    // Reference width of the user interface for a screen; 0 or less means the device's own size.
    static float getCanvasReferenceWidthFromRate(float width, float height);
    static float getCanvasReferenceWidth();
    static float getCanvasReferenceWidthForGC();

    // True when both objects hold the same keys (in any order) with the same values.
    static bool CompareJSONObject(const engine::Json& source, const engine::Json& target);

private:
    // Height-to-width ratio of a screen and the tablet thresholds of the global state.
    static float screenRatio(float width, float height);
    static float pickWidth(float ratio, float bigTabletWidth, float smallTabletWidth, float phoneWidth);
};
