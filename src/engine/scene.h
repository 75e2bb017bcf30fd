#pragma once

// Everything that a screen is made of.

#include "engine/button.h"
#include "engine/component.h"
#include "engine/grid_layout.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/stage.h"
#include "engine/tween.h"
