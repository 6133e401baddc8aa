// Recognising and drawing sprite stand-ins.
#include "platform/render/SpriteStandIn.h"

#include "platform/log/Log.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Painter.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>
#include <vector>

namespace engine::render {

namespace {

// Turns a sprite name into a simple picture that can take the place of an image. classifyStandIn
// runs an ordered chain of tests on the name and returns the first match as a kind, with a label
// and suit where the kind needs them. drawStandIn then makes a transparent texture, points the
// renderer at it and lets drawContent paint that kind, with drawIcon for the common icons and
// label for text. Shapes are laid out in texture pixels, with y growing downwards, and painted
// back to front. The renderer's earlier target is restored at the end.
constexpr std::string_view kRanks = "A23456789TJQK";
// The order is shared with kSymbols in cardLabel, which uses a suit's position here as its index.
constexpr std::string_view kSuits = "cdhs";

std::string lowered(std::string_view text)
{
    std::string result(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // bytes above 127 can be in a plain char.
    std::transform(result.begin(), result.end(), result.begin(), [](unsigned char c) { return std::tolower(c); });
    return result;
}

bool isSeparator(char c)
{
    return c == '/' || c == '_' || c == '-' || c == '.' || c == ' ';
}

// Skips separators at the end, then goes back to the one before: "cards/Ah_" gives "Ah". A name
// that is empty or all separators gives an empty view. The result points into the caller's text.
std::string_view lastPart(std::string_view name)
{
    std::size_t end = name.size();
    while (end > 0 && isSeparator(name[end - 1])) {
        --end;
    }
    std::size_t begin = end;
    while (begin > 0 && !isSeparator(name[begin - 1])) {
        --begin;
    }
    return name.substr(begin, end - begin);
}

// The suit must be one of kSuits, since the result of find is used as an index unchecked;
// classifyStandIn tests this first. 'T' and 'h' give "10" followed by the symbol at index 2, the
// heart.
std::string cardLabel(char rank, char suit)
{
    static constexpr std::string_view kSymbols[] = {"\u2663", "\u2666", "\u2665", "\u2660"};
    const std::string rankText = rank == 'T' ? "10" : std::string(1, rank);
    return rankText + std::string(kSymbols[kSuits.find(suit)]);
}

// Collects digits and dots from the first digit on, then drops dots at the end: "chip_2.50.png"
// first yields "2.50." and then "2.50". Without a digit the result is empty.
std::string firstNumber(std::string_view name)
{
    auto digit = std::find_if(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c); });
    std::string number;
    for (auto at = digit; at != name.end() && (std::isdigit(static_cast<unsigned char>(*at)) || *at == '.'); ++at) {
        number.push_back(*at);
    }
    while (!number.empty() && number.back() == '.') {
        number.pop_back();
    }
    return number;
}

// Words of a name split at separators, at lower-to-upper case changes and where digits follow
// letters.
std::vector<std::string> wordsOf(std::string_view name)
{
    std::vector<std::string> words;
    std::string current;
    char previous = 0;
    for (char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        const auto before = static_cast<unsigned char>(previous);
        // "bgTable2" splits into "bg", "Table" and "2". A run of capitals stays together, and a
        // letter after a digit starts no word, so "4K" is one word.
        const bool startsWord = (std::isupper(byte) && std::islower(before)) || (std::isdigit(byte) && std::isalpha(before));
        if (isSeparator(c) || startsWord) {
            // Adjacent or leading separators would otherwise add empty words, and initialsOf calls
            // front() on the words it gets.
            if (!current.empty()) {
                words.push_back(current);
            }
            current.clear();
        }
        if (!isSeparator(c)) {
            current.push_back(c);
        }
        previous = c;
    }
    if (!current.empty()) {
        words.push_back(current);
    }
    return words;
}

// Leaves out the word "avatar" in any case, then prefers a number at the end over letters:
// "avatar_12" gives "12", "avatar_redFox" gives "RF", and "avatar" alone gives "?".
std::string initialsOf(std::string_view name)
{
    std::vector<std::string> words;
    for (const std::string& word : wordsOf(name)) {
        if (lowered(word) != "avatar") {
            words.push_back(word);
        }
    }
    if (words.empty()) {
        return "?";
    }
    const std::string& last = words.back();
    if (std::all_of(last.begin(), last.end(), [](unsigned char c) { return std::isdigit(c); })) {
        return last;
    }
    std::string initials;
    for (const std::string& word : words) {
        // At most two letters are taken, and words that start with something other than a letter
        // are passed over rather than ending the search.
        if (initials.size() < 2 && std::isalpha(static_cast<unsigned char>(word.front()))) {
            initials.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(word.front()))));
        }
    }
    return initials.empty() ? "?" : initials;
}

// Upper bounds are inclusive: 5 is still red, while 5.5 is green. An empty label counts as 0 and
// gets the grey of the lowest step.
Color chipColour(std::string_view value)
{
    double amount = 0;
    try {
        amount = value.empty() ? 0 : std::stod(std::string(value));
    } catch (const std::exception&) {
        amount = 0;
    }
    if (amount <= 1) {
        return Color::fromBytes(0x70, 0x78, 0x80);
    }
    if (amount <= 5) {
        return Color::fromBytes(0xC0, 0x20, 0x20);
    }
    if (amount <= 25) {
        return Color::fromBytes(0x20, 0x90, 0x40);
    }
    if (amount <= 100) {
        return Color::fromBytes(0x20, 0x20, 0x20);
    }
    if (amount <= 500) {
        return Color::fromBytes(0x70, 0x30, 0xA0);
    }
    return Color::fromBytes(0xE0, 0x80, 0x10);
}

Quad rectQuad(float left, float top, float right, float bottom)
{
    return Quad{SDL_FPoint{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

// A stroke from one point to another, `width` wide.
void line(Painter& painter, SDL_FPoint from, SDL_FPoint to, float width, Color colour)
{
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Two equal points have no direction, and the divisions below would be by zero.
    if (length <= 0) {
        return;
    }
    // (nx, ny) is the stroke's direction turned by a right angle and scaled to half the width.
    // From (0, 0) to (10, 0) with width 4 it is (0, 2), so the quad reaches from y = -2 to y = 2.
    const float nx = -dy / length * width / 2;
    const float ny = dx / length * width / 2;
    painter.fillQuad(Quad{SDL_FPoint{from.x + nx, from.y + ny}, {to.x + nx, to.y + ny}, {to.x - nx, to.y - ny},
                         {from.x - nx, from.y - ny}},
        colour);
}

void triangle(Painter& painter, SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, Color colour)
{
    painter.fillFan({a, b, c}, colour);
}

// A plain substring search, so "table" is also found in "tables". The text has to be lowered by
// the caller, and the word given in lower case.
bool hasWord(const std::string& lower, std::string_view word)
{
    return lower.find(word) != std::string::npos;
}

// "bg" as a word of its own ("popup_bg", "bgTable"), not inside another word.
bool hasBgWord(std::string_view name)
{
    for (const std::string& word : wordsOf(name)) {
        if (lowered(word) == "bg") {
            return true;
        }
    }
    return false;
}

// The strips lie inside the box, so the frame does not widen the shape it surrounds; they overlap
// in the corners.
void frame(Painter& painter, float left, float top, float right, float bottom, float thickness, Color colour)
{
    painter.fillQuad(rectQuad(left, top, right, top + thickness), colour);
    painter.fillQuad(rectQuad(left, bottom - thickness, right, bottom), colour);
    painter.fillQuad(rectQuad(left, top, left + thickness, bottom), colour);
    painter.fillQuad(rectQuad(right - thickness, top, right, bottom), colour);
}

// One line of text centred on a point, shrunk to fit the box.
void label(Painter& painter, FontLibrary& fonts, const std::string& text, SDL_FPoint centre, float maxWidth,
    float maxHeight, Color colour, bool bold)
{
    if (text.empty() || maxWidth < 1 || maxHeight < 1) {
        return;
    }
    int size = FontLibrary::clampPixelSize(maxHeight * 0.8F);
    TTF_Font* font = fonts.font(size, bold, false);
    int width = 0;
    int height = 0;
    if (font != nullptr && TTF_SizeUTF8(font, text.c_str(), &width, &height) == 0 && width > maxWidth) {
        // Text width grows roughly in step with font size, so one correction is made: size 40
        // measuring 100 wide in a box of 50 becomes 20, before clamping. The new size is not
        // measured again.
        size = FontLibrary::clampPixelSize(static_cast<float>(size) * maxWidth / static_cast<float>(width));
        font = fonts.font(size, bold, false);
    }
    if (font == nullptr) {
        // Without a font the label is a bar of the text's colour.
        const float half = std::min(maxWidth, static_cast<float>(text.size()) * maxHeight * 0.4F) / 2;
        // The bar allows 0.4 of maxHeight per byte, not per character. A rank letter and a suit
        // symbol take 4 bytes in UTF-8, so with maxHeight 20 the bar is 32 wide, if maxWidth
        // allows it, and 8 high.
        painter.fillQuad(rectQuad(centre.x - half, centre.y - maxHeight * 0.2F, centre.x + half, centre.y + maxHeight * 0.2F), colour);
        return;
    }
    // The glyphs are rendered white; the wanted colour is passed to textureQuad below.
    SurfacePtr surface(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
    TexturePtr texture(surface ? SDL_CreateTextureFromSurface(painter.renderer(), surface.get()) : nullptr);
    if (!texture) {
        return;
    }
    // The surface cannot be null here, because the texture was made from it. Using its own size
    // draws the text unscaled.
    const float left = centre.x - static_cast<float>(surface->w) / 2;
    const float top = centre.y - static_cast<float>(surface->h) / 2;
    painter.textureQuad(texture.get(), rectQuad(left, top, left + static_cast<float>(surface->w), top + static_cast<float>(surface->h)),
        UvRect{}, colour);
}

// The common icons, drawn in white on a soft dark disc so they read on light and dark ground.
void drawIcon(Painter& painter, FontLibrary& fonts, StandInKind kind, float width, float height)
{
    const float side = std::min(width, height);
    const SDL_FPoint c{width / 2, height / 2};
    const float r = side / 2;
    const Color ink = Color::kWhite;
    const float stroke = std::max(1.5F, side * 0.09F);
    painter.fillDisc(c, r, Color::fromBytes(0x22, 0x30, 0x44, 0xC0));
    // The icons are laid out in units of u, half the disc's radius: a shorter side of 64 gives r =
    // 32 and u = 16. Offsets have to stay well below 2u to keep a shape on the disc.
    const float u = r * 0.5F;
    switch (kind) {
    case StandInKind::CloseIcon:
        line(painter, {c.x - u, c.y - u}, {c.x + u, c.y + u}, stroke, ink);
        line(painter, {c.x - u, c.y + u}, {c.x + u, c.y - u}, stroke, ink);
        break;
    case StandInKind::MenuIcon:
        for (float dy : {-u * 0.8F, 0.0F, u * 0.8F}) {
            painter.fillQuad(rectQuad(c.x - u * 1.1F, c.y + dy - stroke / 2, c.x + u * 1.1F, c.y + dy + stroke / 2), ink);
        }
        break;
    case StandInKind::HomeIcon:
        triangle(painter, {c.x, c.y - u * 1.2F}, {c.x + u * 1.2F, c.y - u * 0.1F}, {c.x - u * 1.2F, c.y - u * 0.1F}, ink);
        painter.fillQuad(rectQuad(c.x - u * 0.8F, c.y - u * 0.1F, c.x + u * 0.8F, c.y + u), ink);
        // The door is painted over the white wall in the disc's own dark tone, so it reads as an
        // opening.
        painter.fillQuad(rectQuad(c.x - u * 0.25F, c.y + u * 0.35F, c.x + u * 0.25F, c.y + u), Color::fromBytes(0x22, 0x30, 0x44));
        break;
    case StandInKind::ProfileIcon:
        painter.fillDisc({c.x, c.y - u * 0.45F}, u * 0.5F, ink);
        // The shoulders: the upper half of a disc.
        {
            std::vector<SDL_FPoint> shoulders{{c.x, c.y + u * 1.0F}};
            constexpr int kSteps = 16;
            for (int step = 0; step <= kSteps; ++step) {
                // Angles run from pi to 2 pi, where the sine is zero or negative; with y growing
                // downwards this puts the arc above its centre at c.y + u. Step 8 is the top, at
                // c.y + 0.05u.
                const float angle = static_cast<float>(M_PI) * (1.0F + static_cast<float>(step) / kSteps);
                shoulders.push_back({c.x + std::cos(angle) * u * 0.95F, c.y + u * 1.0F + std::sin(angle) * u * 0.95F});
            }
            painter.fillFan(shoulders, ink);
        }
        break;
    case StandInKind::CashierIcon: {
        const Color gold = Color::fromBytes(0xF2, 0xC1, 0x4E);
        painter.fillDisc(c, u * 1.15F, gold);
        painter.fillDisc(c, u * 0.9F, Color::fromBytes(0xD9, 0xA3, 0x2A));
        label(painter, fonts, "$", c, u * 1.4F, u * 1.6F, ink, true);
        break;
    }
    case StandInKind::InboxIcon: {
        const float left = c.x - u * 1.2F;
        const float right = c.x + u * 1.2F;
        const float top = c.y - u * 0.8F;
        const float bottom = c.y + u * 0.8F;
        painter.fillQuad(rectQuad(left, top, right, bottom), ink);
        const Color fold = Color::fromBytes(0x22, 0x30, 0x44);
        line(painter, {left, top}, {c.x, c.y + u * 0.15F}, stroke * 0.7F, fold);
        line(painter, {right, top}, {c.x, c.y + u * 0.15F}, stroke * 0.7F, fold);
        break;
    }
    case StandInKind::TablesIcon: {
        // Two felts, one behind the other.
        const Color felt = Color::fromBytes(0x2E, 0x8B, 0x57);
        painter.fillDisc({c.x + u * 0.35F, c.y - u * 0.3F}, u * 0.75F, Color::fromBytes(0x9A, 0xB0, 0xC8));
        painter.fillDisc({c.x - u * 0.3F, c.y + u * 0.3F}, u * 0.8F, ink);
        // Slightly smaller than the white disc under it, which leaves a rim 0.18u wide around the
        // front table.
        painter.fillDisc({c.x - u * 0.3F, c.y + u * 0.3F}, u * 0.62F, felt);
        break;
    }
    // drawContent sends just the kinds handled above; another kind would show the bare disc.
    default:
        break;
    }
}

// Later shapes cover earlier ones, so the order within each case matters. Kinds that do not fill
// the whole rectangle, such as chips and avatars, leave the rest transparent, as drawStandIn
// cleared it.
void drawContent(Painter& painter, FontLibrary& fonts, const StandIn& standIn, float width, float height)
{
    const float shorter = std::min(width, height);
    const SDL_FPoint centre{width / 2, height / 2};
    switch (standIn.kind) {
    case StandInKind::CardFace: {
        Color ink = standIn.isRedSuit ? Color::fromBytes(0xD0, 0x18, 0x18) : Color::fromBytes(0x14, 0x14, 0x14);
        // Four-colour decks change two suits: "full/Ad" is blue and "full/Ac" green, while hearts
        // stay red and spades black.
        if (standIn.isFourColour && standIn.suit == 'd') {
            ink = Color::fromBytes(0x1A, 0x4F, 0xD0);
        } else if (standIn.isFourColour && standIn.suit == 'c') {
            ink = Color::fromBytes(0x17, 0x8A, 0x2E);
        }
        painter.fillQuad(rectQuad(0, 0, width, height), Color::kWhite);
        // The lower limit of one pixel keeps the edge visible on small cards, where 2% of the
        // shorter side would be less.
        frame(painter, 0, 0, width, height, std::max(1.0F, shorter * 0.02F), Color::fromBytes(0x90, 0x90, 0x90));
        // The corner label's box is centred on this point, so it spans 0.025 to 0.575 of the width
        // and 0.03 to 0.29 of the height, staying on the card.
        label(painter, fonts, standIn.label, {width * 0.3F, height * 0.16F}, width * 0.55F, height * 0.26F, ink, true);
        label(painter, fonts, standIn.label, centre, width * 0.85F, height * 0.5F, ink, true);
        break;
    }
    case StandInKind::CardBack: {
        painter.fillQuad(rectQuad(0, 0, width, height), Color::fromBytes(0x1D, 0x3F, 0x8F));
        const float inset = shorter * 0.1F;
        painter.fillQuad(rectQuad(inset, inset, width - inset, height - inset), Color::fromBytes(0x2F, 0x5F, 0xBF));
        frame(painter, inset, inset, width - inset, height - inset, std::max(1.0F, shorter * 0.03F), Color::kWhite);
        break;
    }
    case StandInKind::Chip: {
        const float radius = shorter / 2;
        const Color colour = chipColour(standIn.label);
        painter.fillDisc(centre, radius, colour);
        // Each smaller disc covers the middle of the one before, leaving a white ring from 66% to
        // 78% of the radius.
        painter.fillDisc(centre, radius * 0.78F, Color::kWhite);
        painter.fillDisc(centre, radius * 0.66F, colour);
        label(painter, fonts, standIn.label, centre, radius * 1.1F, radius * 0.7F, Color::kWhite, true);
        break;
    }
    case StandInKind::Avatar: {
        const float radius = shorter / 2;
        painter.fillDisc(centre, radius, Color::fromBytes(0x5B, 0x6C, 0x8F));
        label(painter, fonts, standIn.label, centre, radius * 1.3F, radius * 0.9F, Color::kWhite, true);
        break;
    }
    case StandInKind::ProgressFill:
        painter.fillQuad(rectQuad(0, 0, width, height), Color::fromBytes(0x3C, 0xB4, 0xFF));
        painter.fillQuad(rectQuad(0, 0, width, height * 0.35F), Color::fromBytes(0x7D, 0xCF, 0xFF));
        break;
    case StandInKind::ProgressTrack:
        painter.fillQuad(rectQuad(0, 0, width, height), Color::fromBytes(0x0B, 0x16, 0x24, 0xD0));
        frame(painter, 0, 0, width, height, std::max(1.0F, shorter * 0.08F), Color::fromBytes(0x8A, 0x9B, 0xB0));
        break;
    case StandInKind::Backdrop: {
        // A dark ground, lighter towards the top.
        constexpr int kBands = 16;
        for (int band = 0; band < kBands; ++band) {
            const float share = static_cast<float>(band) / kBands;
            // Blends one colour channel by the band's share: in band 8 the share is 0.5, so red is
            // 20, halfway from 30 to 10. The share stays below 1, so the last band stops at 11.
            const auto shade = [share](int top, int bottom) {
                return static_cast<uint8_t>(static_cast<float>(top) + (static_cast<float>(bottom) - static_cast<float>(top)) * share);
            };
            // The extra pixel at the bottom overlaps the next band, so fractional edges leave no
            // gap; the next band then paints over it. At height 160, band 3 covers 30 to 41.
            painter.fillQuad(rectQuad(0, height * share, width, height * (share + 1.0F / kBands) + 1),
                Color::fromBytes(shade(0x1E, 0x0A), shade(0x3A, 0x16), shade(0x5C, 0x28)));
        }
        break;
    }
    case StandInKind::Ribbon: {
        // Two crossing bands under a loop.
        const Color pink = Color::fromBytes(0xF0, 0x6E, 0xA9);
        const float band = std::max(2.0F, width * 0.22F);
        line(painter, {width * 0.35F, height * 0.2F}, {width * 0.8F, height * 0.95F}, band, pink);
        line(painter, {width * 0.65F, height * 0.2F}, {width * 0.2F, height * 0.95F}, band, pink);
        // Painted after the bands to cover their upper ends; the lighter disc inside it makes the
        // shape read as a loop.
        painter.fillDisc({width / 2, height * 0.25F}, std::min(width, height) * 0.28F, pink);
        painter.fillDisc({width / 2, height * 0.25F}, std::min(width, height) * 0.12F, Color::fromBytes(0xFF, 0xD0, 0xE4));
        break;
    }
    case StandInKind::BombIcon: {
        const float radius = shorter * 0.34F;
        const SDL_FPoint body{width * 0.45F, height * 0.58F};
        // The fuse starts inside the body, about 0.86 of the radius from its centre, so the body
        // has to be painted later to hide that end.
        line(painter, {body.x + radius * 0.5F, body.y - radius * 0.7F}, {width * 0.8F, height * 0.18F},
            std::max(1.5F, shorter * 0.07F), Color::fromBytes(0x9A, 0x7B, 0x4F));
        painter.fillDisc({width * 0.82F, height * 0.15F}, shorter * 0.09F, Color::fromBytes(0xFF, 0xB3, 0x2E));
        painter.fillDisc(body, radius, Color::fromBytes(0x1A, 0x1A, 0x1A));
        painter.fillDisc({body.x - radius * 0.35F, body.y - radius * 0.35F}, radius * 0.22F, Color::fromBytes(0x70, 0x70, 0x70));
        break;
    }
    case StandInKind::GameIcon: {
        // Two cards, the front one with a spade.
        const float cardW = shorter * 0.5F;
        const float cardH = shorter * 0.7F;
        const float top = (height - cardH) / 2;
        // The front card is shifted by 0.4 of a card, so the pair is 1.4 cards wide and is centred
        // as a whole. In a 100-pixel square the cards are 50 wide, the back one starting at 15 and
        // the front one at 35, ending at 85.
        const float left = (width - cardW * 1.4F) / 2;
        const Color edge = Color::fromBytes(0x90, 0x90, 0x90);
        painter.fillQuad(rectQuad(left, top, left + cardW, top + cardH), Color::fromBytes(0xE8, 0xE8, 0xE8));
        frame(painter, left, top, left + cardW, top + cardH, std::max(1.0F, shorter * 0.03F), edge);
        const float front = left + cardW * 0.4F;
        painter.fillQuad(rectQuad(front, top + cardH * 0.08F, front + cardW, top + cardH * 1.08F), Color::kWhite);
        frame(painter, front, top + cardH * 0.08F, front + cardW, top + cardH * 1.08F, std::max(1.0F, shorter * 0.03F), edge);
        // The front card sits 0.08 of its height lower, so its middle is at 0.08 + 0.5 = 0.58.
        label(painter, fonts, "\u2660", {front + cardW / 2, top + cardH * 0.58F}, cardW * 0.8F, cardH * 0.6F,
            Color::fromBytes(0x14, 0x14, 0x14), false);
        break;
    }
    case StandInKind::CloseIcon:
    case StandInKind::MenuIcon:
    case StandInKind::HomeIcon:
    case StandInKind::ProfileIcon:
    case StandInKind::CashierIcon:
    case StandInKind::InboxIcon:
    case StandInKind::TablesIcon:
        drawIcon(painter, fonts, standIn.kind, width, height);
        break;
    case StandInKind::Framed: {
        // A plain panel: the image's colour tints it, and its frame shows its edge.
        painter.fillQuad(rectQuad(0, 0, width, height), Color::kWhite);
        // The thickness is 4% of the shorter side, kept between 1 and 3 pixels: 50 gives 2, while
        // 200 would give 8 and is cut to 3.
        frame(painter, 0, 0, width, height, std::max(1.0F, std::min(3.0F, shorter * 0.04F)), Color::fromBytes(0xB8, 0xC0, 0xCA));
        break;
    }
    }
}

} // namespace

// The first match wins, so the order of the tests is part of the result: "menu_bg" is a backdrop
// although "menu" is also an icon word. A new test has to be placed with the later ones in mind.
StandIn classifyStandIn(std::string_view name)
{
    const std::string lower = lowered(name);
    const std::string_view last = lastPart(name);
    // Compared in the original case, with a capital rank and a small suit: "cards/Th" is a card
    // face, "cards/th" is not.
    if (last.size() == 2 && kRanks.find(last[0]) != std::string_view::npos && kSuits.find(last[1]) != std::string_view::npos) {
        // The folder itself must be called "full", in any case: "deck/full/Ah" counts,
        // "deckfull/Ah" does not.
        const bool isFourColour = lower.starts_with("full/") || lower.find("/full/") != std::string::npos;
        return {StandInKind::CardFace, cardLabel(last[0], last[1]), last[1] == 'h' || last[1] == 'd', last[1], isFourColour};
    }
    if (lower.find("card") != std::string::npos && lower.find("back") != std::string::npos) {
        return {StandInKind::CardBack, "", false};
    }
    if (lower.find("chip") != std::string::npos) {
        // The label is the first number anywhere in the name, folders included; chipColour later
        // reads the value back from it.
        return {StandInKind::Chip, firstNumber(name), false};
    }
    if (lower.find("avatar") != std::string::npos) {
        const std::size_t slash = name.rfind('/');
        // Initials come from the part after the last slash, so folder names add no letters:
        // "avatars/redFox" gives "RF".
        return {StandInKind::Avatar, initialsOf(slash == std::string_view::npos ? name : name.substr(slash + 1)), false};
    }
    if (hasWord(lower, "progress")) {
        // Tested before the backdrop words, so "progress_bg" becomes a track and not a backdrop.
        return {hasWord(lower, "fill") || hasWord(lower, "bar") ? StandInKind::ProgressFill : StandInKind::ProgressTrack, "", false};
    }
    // hasBgWord gets the original name because wordsOf needs the capitals: "bgTable" holds the
    // word "bg", but lowered it would be the single word "bgtable".
    if (hasWord(lower, "background") || hasBgWord(name)) {
        return {StandInKind::Backdrop, "", false};
    }
    // Searched from the top, so an earlier row wins when a name holds several words: "tableMenu"
    // gets the menu icon.
    static constexpr std::pair<std::string_view, StandInKind> kIcons[] = {
        {"close", StandInKind::CloseIcon},
        {"menu", StandInKind::MenuIcon},
        {"navi", StandInKind::MenuIcon},
        {"hamburger", StandInKind::MenuIcon},
        {"home", StandInKind::HomeIcon},
        {"profile", StandInKind::ProfileIcon},
        {"account", StandInKind::ProfileIcon},
        {"refer", StandInKind::ProfileIcon},
        {"cashier", StandInKind::CashierIcon},
        {"deposit", StandInKind::CashierIcon},
        {"wallet", StandInKind::CashierIcon},
        {"inbox", StandInKind::InboxIcon},
        {"mail", StandInKind::InboxIcon},
        {"message", StandInKind::InboxIcon},
        {"table", StandInKind::TablesIcon},
        {"ribbon", StandInKind::Ribbon},
        {"bomb", StandInKind::BombIcon},
        {"hold", StandInKind::GameIcon},
        {"omaha", StandInKind::GameIcon},
        {"stud", StandInKind::GameIcon},
        {"poker", StandInKind::GameIcon},
    };
    for (const auto& [word, kind] : kIcons) {
        if (hasWord(lower, word)) {
            return {kind, "", false};
        }
    }
    return {StandInKind::Framed, "", false};
}

TexturePtr drawStandIn(SDL_Renderer* renderer, FontLibrary& fonts, const StandIn& standIn, int width, int height)
{
    // Target access is what allows the renderer to draw into the texture.
    TexturePtr texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!texture) {
        log::error(std::string("render: no texture for a sprite stand-in: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    // Remembered so that drawing already under way on another target can continue there
    // afterwards.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, texture.get());
    {
        Painter painter(renderer);
        // Clear without blending, so the texture starts fully transparent.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        // Needed again for the content: the icon disc and the progress track have colours with
        // alpha.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        drawContent(painter, fonts, standIn, static_cast<float>(width), static_cast<float>(height));
    }
    SDL_SetRenderTarget(renderer, previous);
    return texture;
}

} // namespace engine::render
