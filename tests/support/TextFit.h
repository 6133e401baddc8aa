// Checks that every text shown under a part of a drawn scene fits its rectangle when laid out
// with the real font at its drawn size.
#pragma once

#include "platform/render/FontLibrary.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/TextLayout.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace testsupport {

// The number of shown, non-empty texts checked.
inline int expectTextsFit(engine::render::SceneRenderer& renderer, const engine::Node* part)
{
    int checked = 0;
    for (engine::Text* text : part->getComponentsInChildren<engine::Text>()) {
        if (text->text().empty() || !text->node()->activeInHierarchy()) {
            continue;
        }
        const auto toTarget = renderer.nodeToTarget(text->node());
        if (!toTarget) {
            ADD_FAILURE() << text->node()->path();
            continue;
        }
        const engine::render::FontMetrics metrics(renderer.fonts(), toTarget->uniformScale());
        const engine::Vec2 size = text->node()->transform().size;
        const engine::render::TextLayoutResult result
            = engine::render::layoutText(text->content(), engine::render::TextLayoutSettings::of(*text, size), metrics);
        EXPECT_LE(result.width, size.x + 0.5F) << text->node()->path() << ": " << text->text();
        EXPECT_LE(result.height, size.y + 0.5F) << text->node()->path() << ": " << text->text();
        EXPECT_FALSE(result.truncated) << text->node()->path();
        ++checked;
    }
    return checked;
}

} // namespace testsupport
