// Recognising and drawing sprite stand-ins.
#include "platform/render/SpriteStandIn.h"

#include "platform/log/Log.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Painter.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace engine::render {

namespace {

constexpr std::string_view kRanks = "A23456789TJQK";
constexpr std::string_view kSuits = "cdhs";

std::string lowered(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), [](unsigned char c) { return std::tolower(c); });
    return result;
}

bool isSeparator(char c)
{
    return c == '/' || c == '_' || c == '-' || c == '.' || c == ' ';
}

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

std::string cardLabel(char rank, char suit)
{
    static constexpr std::string_view kSymbols[] = {"\u2663", "\u2666", "\u2665", "\u2660"};
    const std::string rankText = rank == 'T' ? "10" : std::string(1, rank);
    return rankText + std::string(kSymbols[kSuits.find(suit)]);
}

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
        const bool startsWord = (std::isupper(byte) && std::islower(before)) || (std::isdigit(byte) && std::isalpha(before));
        if (isSeparator(c) || startsWord) {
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
        if (initials.size() < 2 && std::isalpha(static_cast<unsigned char>(word.front()))) {
            initials.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(word.front()))));
        }
    }
    return initials.empty() ? "?" : initials;
}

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
        size = FontLibrary::clampPixelSize(static_cast<float>(size) * maxWidth / static_cast<float>(width));
        font = fonts.font(size, bold, false);
    }
    if (font == nullptr) {
        // Without a font the label is a bar of the text's colour.
        const float half = std::min(maxWidth, static_cast<float>(text.size()) * maxHeight * 0.4F) / 2;
        painter.fillQuad(rectQuad(centre.x - half, centre.y - maxHeight * 0.2F, centre.x + half, centre.y + maxHeight * 0.2F), colour);
        return;
    }
    SurfacePtr surface(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
    TexturePtr texture(surface ? SDL_CreateTextureFromSurface(painter.renderer(), surface.get()) : nullptr);
    if (!texture) {
        return;
    }
    const float left = centre.x - static_cast<float>(surface->w) / 2;
    const float top = centre.y - static_cast<float>(surface->h) / 2;
    painter.textureQuad(texture.get(), rectQuad(left, top, left + static_cast<float>(surface->w), top + static_cast<float>(surface->h)),
        UvRect{}, colour);
}

void drawContent(Painter& painter, FontLibrary& fonts, const StandIn& standIn, float width, float height)
{
    const float shorter = std::min(width, height);
    const SDL_FPoint centre{width / 2, height / 2};
    switch (standIn.kind) {
    case StandInKind::CardFace: {
        Color ink = standIn.isRedSuit ? Color::fromBytes(0xD0, 0x18, 0x18) : Color::fromBytes(0x14, 0x14, 0x14);
        if (standIn.isFourColour && standIn.suit == 'd') {
            ink = Color::fromBytes(0x1A, 0x4F, 0xD0);
        } else if (standIn.isFourColour && standIn.suit == 'c') {
            ink = Color::fromBytes(0x17, 0x8A, 0x2E);
        }
        painter.fillQuad(rectQuad(0, 0, width, height), Color::kWhite);
        frame(painter, 0, 0, width, height, std::max(1.0F, shorter * 0.02F), Color::fromBytes(0x90, 0x90, 0x90));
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
    case StandInKind::Framed: {
        painter.fillQuad(rectQuad(0, 0, width, height), Color::kWhite);
        const Color ink = Color::fromBytes(0x55, 0x55, 0x55);
        frame(painter, 0, 0, width, height, std::max(1.0F, std::min(3.0F, shorter * 0.04F)), ink);
        label(painter, fonts, standIn.label, centre, width - 8, std::min(height - 4, 28.0F), ink, false);
        break;
    }
    }
}

} // namespace

StandIn classifyStandIn(std::string_view name)
{
    const std::string lower = lowered(name);
    const std::string_view last = lastPart(name);
    if (last.size() == 2 && kRanks.find(last[0]) != std::string_view::npos && kSuits.find(last[1]) != std::string_view::npos) {
        const bool isFourColour = lower.starts_with("full/") || lower.find("/full/") != std::string::npos;
        return {StandInKind::CardFace, cardLabel(last[0], last[1]), last[1] == 'h' || last[1] == 'd', last[1], isFourColour};
    }
    if (lower.find("card") != std::string::npos && lower.find("back") != std::string::npos) {
        return {StandInKind::CardBack, "", false};
    }
    if (lower.find("chip") != std::string::npos) {
        return {StandInKind::Chip, firstNumber(name), false};
    }
    if (lower.find("avatar") != std::string::npos) {
        const std::size_t slash = name.rfind('/');
        return {StandInKind::Avatar, initialsOf(slash == std::string_view::npos ? name : name.substr(slash + 1)), false};
    }
    return {StandInKind::Framed, std::string(name), false};
}

TexturePtr drawStandIn(SDL_Renderer* renderer, FontLibrary& fonts, const StandIn& standIn, int width, int height)
{
    TexturePtr texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!texture) {
        log::error(std::string("render: no texture for a sprite stand-in: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, texture.get());
    {
        Painter painter(renderer);
        // Clear without blending, so the texture starts fully transparent.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        drawContent(painter, fonts, standIn, static_cast<float>(width), static_cast<float>(height));
    }
    SDL_SetRenderTarget(renderer, previous);
    return texture;
}

} // namespace engine::render
