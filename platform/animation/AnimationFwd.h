// Forward declarations of the frame animation facility.
#pragma once

namespace engine {

struct AnimationClip;
struct AnimationEvent;
struct SpriteKey;
class Animator;
class ISpriteTarget;

} // namespace engine
