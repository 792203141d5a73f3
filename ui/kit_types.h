#pragma once

// The kit's value types and event names, which every window uses, under the program's namespace.

#include "platform/kit/colour.h"
#include "platform/kit/font.h"
#include "platform/kit/object.h"

namespace hv {

using kit::Alignment;
using kit::Bitmap;
using kit::CharKey;
using kit::Colour;
using kit::EventType;
using kit::Font;
using kit::kBoldFont;
using kit::Key;
using kit::kFixedFont;
using kit::kNormalFont;
using kit::kSystemFont;
using kit::Modifiers;
using kit::MouseImage;
using kit::Payload;
using kit::Point;
using kit::Rect;
using kit::Rgb;
using kit::Scroll;
using kit::Size;
using kit::tKitEvent;
using kit::tScrollData;

using enum kit::EventType;
using enum kit::UserFlag;

}  // namespace hv
