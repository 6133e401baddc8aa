// A fixture that draws a small canvas off-screen: one canvas unit is one pixel, the canvas origin
// is the target's centre and y grows upwards there.
#pragma once

#include "platform/render/OffscreenTarget.h"
#include "platform/render/SceneRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "tests/support/EngineFixture.h"

#include <memory>
#include <string>

namespace testplatform {

class RenderFixture : public testsupport::EngineFixture {
protected:
    static constexpr int kSide = 200;

    RenderFixture()
        : target(kSide, kSide)
        , renderer(engine, target)
    {
        canvas = root->addComponent<engine::Canvas>();
        canvas->setReferenceResolution({kSide, kSide});
        renderer.setBackground(engine::Color::kBlack);
    }

    // A coloured rectangle under `parent` centred at `position` (canvas units, y up).
    engine::Image* box(engine::Node* parent, std::string name, engine::Vec2 position, engine::Vec2 size, engine::Color color)
    {
        engine::Node* node = parent->createChild(std::move(name));
        node->transform().localPosition = position;
        node->transform().size = size;
        auto* image = node->addComponent<engine::Image>();
        image->setColor(color);
        return image;
    }

    // Draws and reads the frame back.
    engine::render::PixelBuffer drawn()
    {
        renderer.draw(true);
        return target.readPixels();
    }

    // A target pixel for a canvas point.
    static SDL_FPoint pixelOf(engine::Vec2 canvasPoint)
    {
        return {kSide / 2.0F + canvasPoint.x, kSide / 2.0F - canvasPoint.y};
    }

    static std::string bytesOf(engine::Color color)
    {
        const auto bytes = color.toBytes();
        return std::to_string(bytes[0]) + "," + std::to_string(bytes[1]) + "," + std::to_string(bytes[2]);
    }

    // The colour at a canvas point, as "r,g,b".
    std::string at(const engine::render::PixelBuffer& pixels, engine::Vec2 canvasPoint) const
    {
        const SDL_FPoint pixel = pixelOf(canvasPoint);
        return bytesOf(pixels.pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y)));
    }

    engine::render::OffscreenTarget target;
    engine::render::SceneRenderer renderer;
    engine::Canvas* canvas = nullptr;
};

} // namespace testplatform
