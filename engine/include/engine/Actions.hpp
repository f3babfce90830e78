#pragma once
// All actions, for the scenes: include this one header.
//
//   intervals   MoveTo MoveBy RotateTo RotateBy ScaleTo ScaleBy FadeIn FadeOut FadeTo
//               TintTo DelayTime Animate FlipBy
//   composites  Sequence Spawn Repeat RepeatForever
//   eases       EaseIn EaseOut EaseInOut EaseSineIn EaseSineOut EaseSineInOut
//   instants    CallFunc CallFuncN Show Hide Place RemoveSelf

#include "engine/Action.hpp"
#include "engine/ActionManager.hpp"
#include "engine/Animation.hpp"
#include "engine/actions/Animate.hpp"
#include "engine/actions/DelayTime.hpp"
#include "engine/actions/Ease.hpp"
#include "engine/actions/Fade.hpp"
#include "engine/actions/Flip.hpp"
#include "engine/actions/Instant.hpp"
#include "engine/actions/Move.hpp"
#include "engine/actions/Repeat.hpp"
#include "engine/actions/Rotate.hpp"
#include "engine/actions/Scale.hpp"
#include "engine/actions/Sequence.hpp"
#include "engine/actions/Spawn.hpp"
