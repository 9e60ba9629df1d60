// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The pieces' colours as the painting uses them (QRgb is 0xAARRGGBB too).
#include "identity/colours.h"

#include <QRgb>

static_assert(sizeof(QRgb) == sizeof(std::uint32_t));
