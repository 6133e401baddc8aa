// Forward declarations of the tween facility.
#pragma once

namespace engine {

class IAlpha;
class Sequence;
class SequenceHandle;
class Tween;
class TweenCore;
class TweenHandle;
class TweenManager;
class TweenTarget;
enum class Ease;
enum class KillMode;
enum class LoopType;

} // namespace engine
