#pragma once

#include "Look.h"
#include "SkinCanvas.h"

#include <QRect>

namespace tarvik::skingen {

// The face every push button, combo box and tab shares: a chamfered plate with a dark rim.
// Normal is a dim steel plate; Hover lights the rim in the accent colour; Active (pressed or
// selected) sinks the plate into the accent colour.
void PaintControlFace(SkinCanvas& canvas, const QRect& area, Look look, int cut);

// A recessed field (edit boxes, grooves, value wells): darker than the panel with a lit bottom edge.
void PaintWell(SkinCanvas& canvas, const QRect& area, int cut);

} // namespace tarvik::skingen
