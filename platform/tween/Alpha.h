// The interface of components whose opacity a fade tween can drive (a canvas group, an image).
#pragma once

namespace engine {

class IAlpha {
public:
    virtual ~IAlpha() = default;

    // Opacity from 0 (invisible) to 1 (opaque).
    virtual float alpha() const = 0;
    virtual void setAlpha(float alpha) = 0;
};

} // namespace engine
